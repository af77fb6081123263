#include "core/reports/ExportWriters.h"

#include <QRegularExpression>

std::optional<QString> accountNameProblem(ExportFormat format, const QString& name) {
    switch (format) {
    case ExportFormat::hledger: {
        // Two spaces or a tab end an account name in a posting; a name in brackets or
        // parentheses is a virtual posting; a comment starts at a semicolon.
        static const QRegularExpression refused(QStringLiteral("\\s\\s|\\t|;|::|^:|:$"));
        if (name.trimmed() != name || name.isEmpty() || name.contains(refused) ||
            name.startsWith(u'(') || name.startsWith(u'['))
            return QStringLiteral("hledger and ledger take no account name that is empty, begins "
                                  "or ends with a blank, a colon, \"(\" or \"[\", or holds two "
                                  "blanks, a tab, \";\" or \"::\"");
        return std::nullopt;
    }
    case ExportFormat::beancount: {
        static const QRegularExpression taken(QStringLiteral(
            "^(Assets|Liabilities|Equity|Income|Expenses)(:[A-Z0-9][A-Za-z0-9-]*)+$"));
        if (!taken.match(name).hasMatch())
            return QStringLiteral("Beancount takes an account name of Assets, Liabilities, Equity, "
                                  "Income or Expenses and one or more parts after colons, each "
                                  "beginning with a capital letter or a digit and holding only "
                                  "letters, digits and \"-\"");
        return std::nullopt;
    }
    case ExportFormat::ofx: {
        // The card account is the statement's account number, 22 characters at most.
        static const QRegularExpression taken(QStringLiteral("^[\\x21-\\x7E]{1,22}$"));
        if (!taken.match(name).hasMatch() || name.contains(u'<') || name.contains(u'&'))
            return QStringLiteral("OFX takes as the card account 1 to 22 printable ASCII "
                                  "characters without blanks, \"<\" or \"&\"");
        return std::nullopt;
    }
    }
    return std::nullopt;
}
