#include "core/reports/ExportWriters.h"

#include "core/reports/ExportTexts.h"

#include <QRegularExpression>

namespace {

bool accountNameTaken(ExportFormat format, const QString& name) {
    switch (format) {
    case ExportFormat::hledger: {
        // Two spaces or a tab end an account name in a posting; a name in brackets or
        // parentheses is a virtual posting; a comment starts at a semicolon.
        static const QRegularExpression refused(QStringLiteral("\\s\\s|\\t|;|::|^:|:$"));
        return name.trimmed() == name && !name.isEmpty() && !name.contains(refused) &&
               !name.startsWith(u'(') && !name.startsWith(u'[');
    }
    case ExportFormat::beancount: {
        static const QRegularExpression taken(QStringLiteral(
            "^(Assets|Liabilities|Equity|Income|Expenses)(:[A-Z0-9][A-Za-z0-9-]*)+$"));
        return taken.match(name).hasMatch();
    }
    case ExportFormat::ofx: {
        // The card account is the statement's account number, 22 characters at most.
        static const QRegularExpression taken(QStringLiteral("^[\\x21-\\x7E]{1,22}$"));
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
                              "ends with a blank, a colon, \"(\" or \"[\", or holds two blanks, a "
                              "tab, \";\" or \"::\"");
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
