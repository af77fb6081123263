#pragma once

#include <QString>
#include <QStringList>

// The forms the statements can be handed to accounting programs in.
enum class ExportFormat { hledger, beancount, ofx };

// The card's account and the account its spending goes to, by the names the accounting program
// knows them by.
struct ExportAccounts {
    QString card = QStringLiteral("Liabilities:JCB");
    QString expense = QStringLiteral("Expenses:Unclassified");
};

// quillmark --export hledger|beancount|ofx OUT [--account-card NAME] [--account-expense NAME]
// [--] FILE...
struct ExportRequest {
    ExportFormat format = ExportFormat::hledger;
    QString out;
    ExportAccounts accounts;
    QStringList files;
};
