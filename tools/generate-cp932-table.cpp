// Writes the double-byte part of code page 932 as C++ source, from Qt's converter (ICU's
// "windows-31j"): src/core/statement/Cp932Pairs.cpp is its output. The program then decodes
// statements without building the table, or loading ICU, at each start.
//
//     generate-cp932-table > src/core/statement/Cp932Pairs.cpp

#include "core/statement/Cp932Table.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringList>

#include <cstdio>

int main() {
    // Every pair, each followed by a line feed, decoded in one call: a line feed is never a
    // trail byte, so the output splits back into one piece per pair.
    QByteArray probe;
    for (int lead = 0; lead < 256; ++lead) {
        if (!Cp932Table::isLead(uchar(lead)))
            continue;
        for (int trail = 0; trail < 256; ++trail) {
            if (Cp932Table::isTrail(uchar(trail)))
                probe.append(char(lead)).append(char(trail)).append('\n');
        }
    }
    QStringDecoder decoder("windows-31j", QStringDecoder::Flag::Stateless);
    if (!decoder.isValid()) {
        std::fputs("this Qt cannot decode windows-31j\n", stderr);
        return 1;
    }
    const QStringList pieces = QString(decoder.decode(probe)).split(u'\n');
    std::printf("// Made by tools/generate-cp932-table.cpp from ICU's windows-31j; do not edit.\n"
                "// clang-format off\n"
                "#include \"core/statement/Cp932Table.h\"\n\n"
                "// Lead bytes 0x81-0x9F and 0xE0-0xFC, each with trail bytes 0x40-0xFC but 0x7F;\n"
                "// 0 for a pair without a character.\n"
                "const char16_t Cp932Table::pairs[Cp932Table::leadCount * Cp932Table::trailCount] "
                "= {\n");
    int column = 0;
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        const QString& piece = pieces[i];
        // The converter marks a pair without a character with U+FFFD or U+001A.
        const bool character = piece.size() == 1 && piece[0] != u'\uFFFD' && piece[0] != u'\u001A';
        std::printf("%s0x%04X,", column == 0 ? "    " : " ", character ? piece[0].unicode() : 0);
        if (++column == 10) {
            std::printf("\n");
            column = 0;
        }
    }
    std::printf("%s};\n", column == 0 ? "" : "\n");
    return 0;
}
