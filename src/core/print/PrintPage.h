#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

class ReportList;

enum class PrintDocument { MonthList, MonthDetails };

// Everything the print page shows, gathered by the caller; the page itself reads nothing else.
struct PrintRequest {
    PrintDocument document = PrintDocument::MonthList;
    // The printed list: the summary list for the month list, the active sheet's detail list for
    // the month details. Its columns' image indexes are the sort marks, their tags the print marks.
    const ReportList* list = nullptr;
    // The summary list's column-0 caption: the position of its "(" says where column-0 headings
    // are cut.
    QString summaryColumn0Caption;

    // Month details only.
    QStringList summaryCaptions; // the summary list's captions
    QStringList summaryRow;      // the statement's summary row; empty when none matched
    QString sourceFileName;      // without folder

    QString programFileName; // without folder
    QString iconPath;        // a full path, linked as a file: address
    QString computerName;
    QString userName;
    QDateTime generatedAt; // in the comment at the top
    QDateTime madeAt;      // shown on the page
    bool halfWidth = false;
};

// The bytes of the page file: UTF-8 with a byte-order mark, every line ended by CR LF. Empty when
// there is no page: the printed list is missing or has no rows. Every text taken from a
// statement, a list or the machine is HTML-escaped.
QByteArray printPageBytes(const PrintRequest& request);
