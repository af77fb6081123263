#pragma once

#include "core/reports/ExportRequest.h"

#include <QByteArray>
#include <QDate>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>
#include <vector>

class ReportList;

// A statement to export: where it was read from, its payment date and total, its key in the
// statement library, its detail lines, and the sheet that shows them (0 for none).
struct ExportStatement {
    QString path;
    QDate payDate;
    qint64 total = 0;
    QByteArray key;
    const ReportList* details = nullptr;
    int sheet = 0;
};

// A detail line as every export writes it: one transaction. Its texts are the list's own, valid
// while the list is.
struct ExportLine {
    int date = 0;    // yyyymmdd: the use date when paid at once with a full date, else the payment
    int payDate = 0; // yyyymmdd: the statement's
    QStringView payee; // the merchant as written
    qint64 amount = 0; // this statement's payment of the line, in yen
    // The same whenever the same statement is exported: the key of the statement (its place
    // among those exported), and the line's number in the file from 1.
    int statement = 0;
    int line = 0;
    // Notes, empty when none: the use date when the transaction takes the payment date, the
    // payment kind and instalment count ("分割 2/10"), the user, the category.
    QStringView useDate;
    QStringView payKind;
    QStringView instalment;
    QStringView user;
    QStringView category;
    bool noPayment = false; // none written: cancelled, or paid with a later statement
    QStringView correction; // the correction sign, which says why when it does
};

// An amount as the statements write it ("1,234", "-5,000"), in 64 bits; none when the text is no
// such number.
std::optional<qint64> paymentAmount(QStringView text);

// A line the export cannot write as its statement has it: a payment written that is no amount (a
// line without one, cancelled or paid with a later statement, is none), or a date before any the
// accounting programs all read, as the transaction's date.
struct RefusedLine {
    enum class Fault { payment, useDate, payDate };
    Fault fault = Fault::payment;
    int statement = 0; // its place among those exported
    int line = 0;      // the detail line's number in the file from 1; 0 for the payment date
    QString text;      // as written
};
std::optional<RefusedLine> refusedLine(const std::vector<ExportStatement>& statements);

// The statements' keys in hex.
std::vector<QByteArray> hexKeys(const std::vector<ExportStatement>& statements);
// The lines of the statements, each statement's in file order, the statements in the order given.
std::vector<ExportLine> exportLines(const std::vector<ExportStatement>& statements);

// The parts of a line's note made from its fields: "分割 2/3", "今回のお支払いなし（取消）".
QString instalmentNote(const ExportLine& line);
QString noPaymentNote(const ExportLine& line);

// Hands note(name, text) each of the line's notes that is not empty, in the order every format
// writes them: "usedate", "instalment", "user", "category", "nopayment".
template <typename Note> void forEachNote(const ExportLine& line, const Note& note) {
    const QString instalment = instalmentNote(line);
    const QString noPayment = noPaymentNote(line);
    const std::pair<QLatin1StringView, QStringView> notes[] = {
        {QLatin1StringView("usedate"), line.useDate},
        {QLatin1StringView("instalment"), instalment},
        {QLatin1StringView("user"), line.user},
        {QLatin1StringView("category"), line.category},
        {QLatin1StringView("nopayment"), noPayment}};
    for (const auto& [name, text] : notes) {
        if (!text.isEmpty())
            note(name, text);
    }
}
