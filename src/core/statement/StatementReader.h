#pragma once

#include "core/table/ReportRows.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// A statement file read as far as its layout allows. Each stage stops at its first failed check;
// what the checks before it read is kept, for the captions that survive a failed read.
struct Statement {
    // Line 1's payment date, trimmed and as written, once line 1 has its shape; the opening
    // procedure compares it with the statements already read.
    std::optional<QString> payDateText;
    // The captions of summary columns 0, 1, 3 and 4, as far as their lines passed.
    QStringList summaryCaptions;
    // Payment date through the date rule, total, "0", domestic and overseas totals.
    QStringList summaryRow;
    bool summaryRead = false;
    // Saved again by a spreadsheet program, and read as the card service's own file.
    bool resaved = false;
    // Line 6's captions up to the first blank one; all twelve when the heading passed.
    QStringList detailCaptions;
    ReportRows rows;
    // The file as it came, when asked for: the window keeps it in its library.
    QByteArray original;
    // The message of each failed stage with the file's name, in the order of the stages; for a
    // file refused unread (an encoding it cannot take), why.
    QStringList failures;

    bool loaded() const { return summaryRead && failures.isEmpty(); }
    // The statement as read, its rows sharing their texts with these (ReportRows::share), without
    // the file's bytes: for reading on another thread while this one goes into a sheet.
    Statement share() const;
};

// Reads a statement's bytes; fileName (without folder) goes into the failure messages. Touches
// nothing else: the opening procedure decides what the user sees. The lines are decoded piece
// by piece into one buffer, so that a large file's text is never held beside its rows.
Statement readStatement(QByteArray bytes, const QString& fileName);
