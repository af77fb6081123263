/*
 * Keeps the command-line texts as byte arrays ready to print unchanged. usage lists only the forms
 * that run without a window; help adds the window form, --help and --version, and explains each
 * option.
 */
#pragma once

#include <QByteArray>

// What the program prints about its command line.
namespace UsageTexts {
// Adjacent string literals join into one, so each text is a single literal whose line breaks are
// the \n characters inside it.
inline const QByteArray usage =
    "usage: quillmark --json [--] FILE...\n"
    "       quillmark --html OUT [--month-list] [--sort K] [--half-width] "
    "[--] FILE...\n"
    "       quillmark --find QUERY [--] FILE...\n"
    "       quillmark --chart monthly|breakdown OUT.png|OUT.svg "
    "[--by merchant|category|user] [--] FILE...\n";
// Keep the forms listed here in step with usage: both list the same windowless forms, but this
// text wraps the --chart line and usage does not.
inline const QByteArray help =
    "usage: quillmark [--] [FILE...]\n"
    "       quillmark --json [--] FILE...\n"
    "       quillmark --html OUT [--month-list] [--sort K] [--half-width] [--] FILE...\n"
    "       quillmark --find QUERY [--] FILE...\n"
    "       quillmark --chart monthly|breakdown OUT.png|OUT.svg [--by merchant|category|user]\n"
    "                 [--] FILE...\n"
    "       quillmark --help | --version\n"
    "\n"
    "Reads JCB card statements (CSV files, code page 932) and shows them in a window, or\n"
    "without a window:\n"
    "  --json          print the statements read, with the messages a user would see, as JSON\n"
    "  --html OUT      write the print page of the statement read last to OUT\n"
    "    --month-list  the page of the month list instead of the month's details\n"
    "    --sort K      sorted by column K (from 1; negative: descending)\n"
    "    --half-width  full-width letters printed half-width\n"
    "  --find QUERY    print, as JSON, every line whose merchant or note holds QUERY, letter\n"
    "                  width, case and kana forms aside, with the count and the sums\n"
    "  --chart KIND OUT  write the monthly chart, or the breakdown of the use amounts of all\n"
    "                  the statements, as PNG (1200 x 700) or SVG\n"
    "    --by G        the breakdown by merchant (the default), category or user\n"
    "  --help          print this help and exit\n"
    "  --version       print the version and exit\n"
    "  --              what follows are files, even when they begin with \"-\"\n"
    "\n"
    "Exit status: 0 every file was read, 1 a file was not, 2 bad usage.\n";
} // namespace UsageTexts
