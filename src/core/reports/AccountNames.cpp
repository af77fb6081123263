#include "core/reports/ExportWriters.h"

#include "core/reports/ExportTexts.h"

#include <QRegularExpression>

namespace {

// What ledger reads of a line: a posting of a longer name would make it refuse the whole file.
constexpr qsizetype journalNameBytes = 4000;

// hledger and ledger read a posting's account up to two blanks or a tab, take a leading "*" or
// "!" for its status and "(" or "[" for a virtual posting, and start a comment at a semicolon;
// hledger reads any of Unicode's blanks as a space, ledger keeps them.
bool journalNameTaken(QStringView name) {
    if (name.isEmpty() || name.front().isSpace() || name.back().isSpace() ||
        QStringView(u":([*!").contains(name.front()) || name.back() == u':' ||
        name.contains(u"::") || name.contains(u';'))
        return false;
    bool afterBlank = false;
    for (const QChar c : name) {
        const bool blank = c == u' ';
        if (c.category() == QChar::Other_Control || (c.isSpace() && !blank) ||
            (afterBlank && blank))
            return false;
        afterBlank = blank;
    }
    return name.toUtf8().size() <= journalNameBytes;
}

bool accountNameTaken(ExportFormat format, const QString& name) {
    switch (format) {
    case ExportFormat::hledger:
        return journalNameTaken(name);
    case ExportFormat::beancount: {
        static const QRegularExpression taken(QRegularExpression::anchoredPattern(
            u"(Assets|Liabilities|Equity|Income|Expenses)(:[A-Z0-9][A-Za-z0-9-]*)+"));
        return taken.match(name).hasMatch();
    }
    case ExportFormat::ofx: {
        // The card account is the statement's account number, 22 characters at most.
        static const QRegularExpression taken(
            QRegularExpression::anchoredPattern(u"[\\x21-\\x7E]{1,22}"));
        return taken.match(name).hasMatch() && !name.contains(u'<') && !name.contains(u'&');
    }
    }
    return true;
}

} // namespace

std::optional<QString> refusedAccountName(ExportFormat format, const ExportAccounts& accounts) {
    if (!accountNameTaken(format, accounts.card))
        return accounts.card;
    // OFX writes the card's account alone.
    if (format != ExportFormat::ofx && !accountNameTaken(format, accounts.expense))
        return accounts.expense;
    return std::nullopt;
}

QString accountNameRule(ExportFormat format) {
    switch (format) {
    case ExportFormat::hledger:
        return QStringLiteral("hledger and ledger take no account name that is empty, begins or "
                              "ends with a blank or a colon, begins with \"(\", \"[\", \"*\" or "
                              "\"!\", holds two blanks in a row, a blank other than the space "
                              "(such as U+3000), a tab or another control character, \";\" or "
                              "\"::\", or is over 4,000 bytes long");
    case ExportFormat::beancount:
        return QStringLiteral("Beancount takes an account name of Assets, Liabilities, Equity, "
                              "Income or Expenses and one or more parts after colons, each "
                              "beginning with a capital letter or a digit and holding only "
                              "letters, digits and \"-\"");
    case ExportFormat::ofx:
        return QStringLiteral("OFX takes as the card account 1 to 22 printable ASCII characters "
                              "without blanks, \"<\" or \"&\"");
    }
    return {};
}

QString accountRefusal(ExportFormat format, const ExportAccounts& accounts) {
    const std::optional<QString> name = refusedAccountName(format, accounts);
    if (!name)
        return {};
    switch (format) {
    case ExportFormat::hledger:
        return ExportTexts::accountRefused.arg(*name, ExportTexts::hledgerName,
                                               ExportTexts::hledgerRule);
    case ExportFormat::beancount:
        return ExportTexts::accountRefused.arg(*name, ExportTexts::beancountName,
                                               ExportTexts::beancountRule);
    case ExportFormat::ofx:
        return ExportTexts::accountRefused.arg(*name, ExportTexts::ofxName, ExportTexts::ofxRule);
    }
    return {};
}
