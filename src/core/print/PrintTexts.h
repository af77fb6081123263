/*
 * Holds, as shared constants, the fixed pieces the print page is built from: the head and its
 * style rules, the information block, the tables with their cells, labels and sort marks, and the
 * closing links. The page writer appends them unescaped around the texts it escapes, so each piece
 * here must already be the markup or text it means to be. The last groups hold the print command's
 * and the column chooser's messages, whose %1 and %2 are filled by QString::arg.
 */
#pragma once

#include "core/text/MakerTexts.h"

#include <QString>

// The fixed texts of the print page and the maker's own lines, and the print view's messages.
namespace PrintTexts {

// These are references, so they read whatever MakerTexts holds and keep no second copy.
inline const QString& copyright = MakerTexts::copyright;
inline const QString& homePage = MakerTexts::homePage;
inline const QString& donationPage = MakerTexts::donationPage;

inline const QString doctype = QStringLiteral("<!DOCTYPE html>");
inline const QString commentOpen = QStringLiteral("<!--");
inline const QString generated = QStringLiteral("Generated ");
inline const QString generatedBy = QStringLiteral(" By ");
inline const QString commentClose = QStringLiteral("-->");
// The page declares Japanese, in line with its labels and weekday names.
inline const QString htmlOpen = QStringLiteral("<html lang=\"ja\">");
inline const QString headOpen = QStringLiteral("<head>");
// Declares UTF-8, matching the bytes printPageBytes produces.
inline const QString contentType =
    QStringLiteral("<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">");
// The writer puts the icon's escaped file address between iconOpen and iconClose, so the quote in
// iconClose ends the href attribute.
inline const QString iconOpen =
    QStringLiteral("<link rel=\"icon\" type=\"image/vnd.microsoft.icon\" href=\"");
inline const QString iconClose = QStringLiteral("\">");
inline const QString titleOpen = QStringLiteral("<title>");
inline const QString titleClose = QStringLiteral("</title>");
inline const QString styleOpen = QStringLiteral("<style type=\"text/css\">");
// Pads every table and cell 4px left and right, with none above or below.
inline const QString styleRule = QStringLiteral("table, td {padding: 0px 4px;}");
// On paper: A4 landscape in a smaller type, no button, headings whole, long texts wrapped at
// blanks (inside a word only when it has none and outgrows the page).
inline const QString printRule = QStringLiteral(
    "@media print {@page {size: A4 landscape; margin: 10mm;} body {font-size: 7.5pt;} "
    "#button {display: none;} thead td {white-space: nowrap;} "
    "td {word-break: keep-all; overflow-wrap: break-word;}}");
inline const QString styleClose = QStringLiteral("</style>");
inline const QString headClose = QStringLiteral("</head>");
inline const QString bodyOpen = QStringLiteral("<body>");
// The id "button" is what the print rule hides on paper, so the print button shows only on screen.
inline const QString buttonDivOpen = QStringLiteral("<div id=\"button\" align=\"right\">");
// Opens the browser's print dialog; returning false keeps the click from doing anything else.
inline const QString printButton =
    QStringLiteral("<button onclick=\"window.print(); return false;\">&emsp;印刷&emsp;</button>");
inline const QString divClose = QStringLiteral("</div>");
inline const QString topDivOpen = QStringLiteral("<div id=\"top\">");
// Ends each line of the information block, and also replaces each CR LF pair in a cell's text, so
// a cell's own breaks show as lines.
inline const QString lineBreak = QStringLiteral("<br>");
// Each label is followed by an escaped text and lineBreak; madeAtLabel is followed by the date, a
// weekday name in brackets and the time.
inline const QString fileNameLabel = QStringLiteral("ファイル名：");
inline const QString computerNameLabel = QStringLiteral("コンピュータ名：");
inline const QString userNameLabel = QStringLiteral("ユーザ名：");
inline const QString madeAtLabel = QStringLiteral("作表日時：");
inline const QString paragraphOpen = QStringLiteral("<p>");
inline const QString paragraphClose = QStringLiteral("</p>");

// Wraps only the month details' summary table, which is written before the main table.
inline const QString summaryDivOpen = QStringLiteral("<div id=\"table1\">");
// Both tables open the same way, with their borders collapsed into single lines.
inline const QString tableOpen =
    QStringLiteral("<table border=\"2\" style=\"border-collapse: collapse\">");
inline const QString tableClose = QStringLiteral("</table>");
inline const QString theadOpen = QStringLiteral("<thead>");
inline const QString theadClose = QStringLiteral("</thead>");
inline const QString tbodyOpen = QStringLiteral("<tbody>");
inline const QString tbodyClose = QStringLiteral("</tbody>");
inline const QString rowOpen = QStringLiteral("<tr>");
inline const QString rowClose = QStringLiteral("</tr>");

// Every cell opening below is closed by cellClose; emptyRightCell and emptyCell come already
// closed and are written as whole lines.
inline const QString cellClose = QStringLiteral("</td>");
inline const QString centreCell = QStringLiteral("<td align=\"center\">");
inline const QString leftCell = QStringLiteral("<td align=\"left\">");
inline const QString rightCell = QStringLiteral("<td align=\"right\">");
inline const QString emptyRightCell = QStringLiteral("<td align=\"right\"></td>");
inline const QString emptyCell = QStringLiteral("<td></td>");
// Put before a heading when its column's image index is 1 or 2; the trailing blank keeps the mark
// apart from the caption.
inline const QString ascendingMark = QStringLiteral("^ ");
inline const QString descendingMark = QStringLiteral("v ");
// Each label opens a bracket that labelCell closes after the row count: a group of 3 rows shows
// the label, then 3, then labelClose.
inline const QString subtotalLabel = QStringLiteral("小計 (");
inline const QString totalLabel = QStringLiteral("合計 (");
inline const QString averageLabel = QStringLiteral("平均 (");
// Also closes bracketed subtotals: a sum of -1234 is written as "-(", then the grouped number,
// then this.
inline const QString labelClose = QStringLiteral(")");

inline const QString bottomDivOpen = QStringLiteral("<div id=\"bottom\">");
// An href of "#" jumps back to the top of the page.
inline const QString viewTopLink = QStringLiteral("<a href=\"#\">[View Top]</a>");
// "#!" names no anchor on the page, so the link does not scroll; window.close() does the closing.
inline const QString closePageLink =
    QStringLiteral("<a href=\"#!\" onclick=\"window.close();\">[Close Page]</a>");
// donationPage goes between these two, unescaped, and opens in a new tab or window.
inline const QString donationLinkOpen = QStringLiteral("<a href=\"");
inline const QString donationLinkClose = QStringLiteral("\" target=\"_blank\">[Donation]</a>");
inline const QString bodyClose = QStringLiteral("</body>");
inline const QString htmlClose = QStringLiteral("</html>");

// The print command's messages.
inline const QString pageFailed =
    QStringLiteral("Create HtmlFile Failed, Try Again a little later\r\n");
// A run without a window asked for the page of a statement without lines: nothing is written.
inline const QString noLinesToPrint =
    QStringLiteral("明細がないため、印刷用のページを書き込みませんでした\r\n%1");
// %1 is the icon's path and %2 the system's text for the error number.
inline const QString iconFailed = QStringLiteral("Cannot write the icon \"%1\". %2");

// The column chooser.
inline const QString chooserNext = QStringLiteral("次へ");
inline const QString chooserCancel = QStringLiteral("キャンセル");
inline const QString allColumns = QStringLiteral("全項目 (%1)");
inline const QString columnCount = QStringLiteral("%1 列");

// Japanese short weekday names, Monday first as QDate counts them.
inline const QString weekdays = QStringLiteral("月火水木金土日");

} // namespace PrintTexts
