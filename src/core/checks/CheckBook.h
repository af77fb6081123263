#pragma once

#include "core/analysis/TextDictionary.h"
#include "core/sheets/ReportList.h"
#include "core/statement/RecordLayout.h"

#include <QString>

#include <vector>

// A detail line as the checks see it: numbers instead of texts.
struct CheckLine {
    qint64 use = 0;
    qint64 pay = 0;
    int line = 0;          // from 0, its place in the statement as read
    int merchant = 0;      // the folded merchant's number
    int user = 0;          // the folded user's number
    int instalment = 0;    // the folded instalment count's number ("2/10")
    int date = 0;          // yyyymmdd; 0 when the line gives no full date
    int monthOnly = 0;     // yyyymm when the use date gives year and month only, else 0
    int noteFeeWord = -1;  // the first fee word the note holds, or -1
    bool payEmpty = false; // no payment written
    bool cancel = false;   // marked as a cancellation, or a negative amount
    bool spread = false;   // paid in instalments
    bool overseas = false;
};

struct CheckStatement {
    int sheet = 0;
    QString path;
    QString caption;
    int payDate = 0; // yyyymmdd
    std::vector<CheckLine> lines;

    int payMonth() const { return payDate / 10000 * 12 + payDate / 100 % 100 - 1; }
};

// Where a statement comes from: its sheet, file, the sheet's caption and its payment date as the
// summary row writes it.
struct StatementHead {
    int sheet = 0;
    QString path;
    QString caption;
    QString payDate;
};

// The statements to check, their lines prepared once when added: merchants and users folded and
// numbered as the search does, amounts read, marks found.
class CheckBook {
public:
    // A statement as its sheet's list holds it, sorted or not.
    void add(const StatementHead& head, const ReportList& details);
    // A statement's rows as read, in file order.
    void add(const StatementHead& head, const ReportRows& rows);
    void remove(int sheet);

    const std::vector<CheckStatement>& statements() const { return m_statements; }
    const CheckStatement& statementOf(int sheet) const {
        return m_statements[size_t(m_indexOfSheet[size_t(sheet)])];
    }
    const CheckLine& lineOf(int sheet, int line) const {
        return statementOf(sheet).lines[size_t(line)];
    }
    const TextDictionary& texts() const { return m_texts; }

private:
    CheckStatement& begin(const StatementHead& head, size_t count);
    CheckLine prepare(const ReportRow& row, int line);

    void indexSheets();

    TextDictionary m_texts;
    std::vector<CheckStatement> m_statements;
    std::vector<int> m_indexOfSheet;
};
