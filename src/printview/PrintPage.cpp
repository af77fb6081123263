/*
 * Turns a report list and a print request into an HTML page, one string per line, and encodes that
 * page for saving. buildPrintPage refuses a missing or empty list. PageWriter then appends the
 * head, a summary table for month details, the main table with group subtotals, the total and
 * average rows, and the foot. Every statement text is escaped, and it is converted to half-width
 * forms and trimmed when asked. encodePrintPage joins the lines as UTF-8 with a byte order mark
 * and CR LF endings.
 */
#include "printview/PrintPage.h"

#include "app/AmountText.h"
#include "app/AppTexts.h"
#include "app/NumberText.h"
#include "printview/PrintTexts.h"
#include "printview/ToHalfWidth.h"
#include "statement/ReportList.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Tag value for a column left off the page; any other tag prints it.
constexpr int leftOut = -1;

enum class Align { Left, Centre, Right };

Align alignOf(const ReportColumn& column) {
    // Right wins when both the right and centre bits are set; with no horizontal bit the column is
    // Left.
    if (column.alignment & Qt::AlignRight)
        return Align::Right;
    if (column.alignment & Qt::AlignHCenter)
        return Align::Centre;
    return Align::Left;
}

bool isSpecial(QChar c) {
    const char16_t u = c.unicode();
    // CR counts as special only so the escaper can check for a following LF; a lone LF passes
    // through unchanged.
    return u == u'&' || u == u'<' || u == u'>' || u == u'"' || u == u'\r';
}

// Statement texts are outside input: nothing in them may become markup. With breaks, a CR LF
// pair becomes the page's own "<br>".
void appendEscaped(QString& out, QStringView text, bool breaks) {
    // Start of the run not yet copied, since plain text is copied in runs. For "a<b", "a" goes out
    // at the "<", then "&lt;", and "b" at the end.
    qsizetype plain = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isSpecial(text[i]))
            continue;
        out.append(text.mid(plain, i - plain));
        plain = i + 1;
        switch (text[i].unicode()) {
        case u'&':
            out.append(u"&amp;");
            break;
        case u'<':
            out.append(u"&lt;");
            break;
        case u'>':
            out.append(u"&gt;");
            break;
        case u'"':
            out.append(u"&quot;");
            break;
        default: // CR
            // A CR becomes a break only when breaks are on and an LF follows it directly, and that
            // LF is then skipped; any other CR is copied as it is.
            if (breaks && i + 1 < text.size() && text[i + 1] == u'\n') {
                out.append(PrintTexts::lineBreak);
                ++i;
                plain = i + 1;
            } else {
                out.append(text[i]);
            }
        }
    }
    out.append(text.mid(plain));
}

QString escaped(QStringView text) {
    QString out;
    out.reserve(text.size());
    appendEscaped(out, text, false);
    return out;
}

bool isBlank(QChar c) {
    // Space and every control character, tab, CR and LF included.
    return c.unicode() <= 0x20;
}

QStringView trimmedBlanks(QStringView text) {
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// Trims what was appended to line from start on.
void trimFrom(QString& line, qsizetype start) {
    // Only the part from start is trimmed, so an opening tag before it is kept: "<td>" followed by
    // " ab " becomes "<td>ab".
    qsizetype end = line.size();
    while (end > start && isBlank(line[end - 1]))
        --end;
    line.truncate(end);
    qsizetype first = start;
    while (first < end && isBlank(line[first]))
        ++first;
    line.remove(start, first - start);
}

// A cell's text: converted to half-width forms when asked, escaped, CR LF as "<br>" when asked.
// The trim of the conversion comes after the breaks, so a text ending in CR LF keeps its "<br>".
void appendCellText(QString& line, QStringView text, bool halfWidth, bool breaks) {
    // Without half-width forms the text is not trimmed at all.
    if (!halfWidth) {
        appendEscaped(line, text, breaks);
        return;
    }
    const QString forms = halfWidthForms(text);
    const qsizetype start = line.size();
    appendEscaped(line, forms, breaks);
    trimFrom(line, start);
}

QString cellLine(const QString& open, QStringView text, bool halfWidth = false,
                 bool breaks = false) {
    QString line;
    line.reserve(open.size() + text.size() + 8);
    line.append(open);
    appendCellText(line, text, halfWidth, breaks);
    line.append(PrintTexts::cellClose);
    return line;
}

// Column-0 headings end where the summary list's column-0 caption has its first "(": that
// caption carries the row count there.
QString cutHeading(QStringView caption, QStringView summaryColumn0Caption) {
    // A missing "(" or one at the very start gives an empty heading. Example: with "Date (12)" the
    // cut falls at 5, so "Date (30)" becomes "Date"; a caption shorter than the cut is kept whole
    // before trimming.
    const qsizetype paren = summaryColumn0Caption.indexOf(u'(');
    if (paren <= 0)
        return {};
    return escaped(trimmedBlanks(caption.left(std::min(paren, caption.size()))));
}

// Keys compare up to their first blank, so "AMAZON 123" and "AMAZON 456" group together.
QStringView keyText(QStringView text) {
    const qsizetype blank = text.indexOf(u' ');
    // Only a plain space splits the text; a text without one is its own key.
    return blank < 0 ? text : text.left(blank);
}

// Sums are 32-bit as the page has always shown them: gathered in 64 bits, wrapped at the end.
qint32 wrapped(qint64 sum) {
    // Example: a sum of 3,000,000,000 shows as -1,294,967,296.
    return static_cast<qint32>(static_cast<quint32>(sum));
}

QString bracketed(qint32 value) {
    // Negated in 64 bits so the smallest 32-bit value keeps its magnitude; -1500 shows as "-("
    // followed by 1,500.
    if (value < 0)
        return QStringLiteral("-(") + groupedNumber(-qint64(value)) + PrintTexts::labelClose;
    return QStringLiteral("(") + groupedNumber(value) + PrintTexts::labelClose;
}

QString labelCell(const QString& label, int count) {
    return PrintTexts::centreCell + label + QString::number(count) + PrintTexts::labelClose +
           PrintTexts::cellClose;
}

QString weekdayName(const QDate& date) {
    const int day = date.dayOfWeek();
    // dayOfWeek gives 1 for Monday through 7 for Sunday and 0 for an invalid date, which gets no
    // name; weekdays holds one character per day.
    return day >= 1 && day <= 7 ? PrintTexts::weekdays.mid(day - 1, 1) : QString();
}

class PageWriter {
public:
    // The writer keeps references, so the request, its list and its columns must outlive write();
    // buildPrintPage has already checked that the list is not null.
    PageWriter(const PrintRequest& request)
        : m_request(request), m_list(*request.list), m_columns(m_list.columns()) {}

    QStringList write();

private:
    void head();
    void summaryTable();
    void mainTable();
    void foot();
    void dataRow(int row);
    void subtotalRow(int lastRow, int groupSize, int key);
    void totalRow(const QString& label, const std::vector<QString>& amounts);

    bool printed(int column) const { return m_columns[column].tag != leftOut; }
    // Cells of column 0 need an exact 0; any other mark but -1 prints the heading alone.
    bool captionCells() const { return m_columns[0].tag == 0; }
    qint64 sumOf(int column, int firstRow, int lastRow) const;

    const PrintRequest& m_request;
    const ReportList& m_list;
    const QList<ReportColumn>& m_columns;
    QStringList m_lines;
    // Columns 1.. that subtotal, total and average rows cover: as many as row 0 has texts.
    int m_amountColumnsEnd = 1;
};

QStringList PageWriter::write() {
    const int subItems = m_list.row(0).count() - 1;
    // Example: a row 0 with 4 texts covers columns 1 to 3; a row 0 with no texts clamps to 1,
    // which leaves no amount columns.
    m_amountColumnsEnd = std::clamp(subItems + 1, 1, int(m_columns.size()));
    // Estimates the cells of each row plus its row tags, and the fixed lines, so the list rarely
    // has to grow.
    m_lines.reserve(m_list.rows() * (int(m_columns.size()) + 3) + 80);
    head();
    if (m_request.document == PrintDocument::MonthDetails)
        summaryTable();
    mainTable();
    foot();
    // Moved out, because the writer is used only once.
    return std::move(m_lines);
}

void PageWriter::head() {
    using namespace PrintTexts;
    const QString& title = AppTexts::title;
    const QString& version = AppTexts::version;
    const QDateTime& made = m_request.madeAt;
    // generatedAt goes into the leading comment, while madeAt is the time shown on the page.
    m_lines << doctype << commentOpen
            << generated + m_request.generatedAt.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")) +
                   generatedBy + escaped(m_request.programFileName) + u' ' + version
            << copyright << homePage << commentClose << htmlOpen << headOpen << contentType
            << iconOpen + escaped(m_request.iconPath) + iconClose << titleOpen << title
            << titleClose << styleOpen << styleRule << styleClose << headClose << bodyOpen
            << buttonDivOpen << printButton << divClose << topDivOpen
            << title + u' ' + version + lineBreak;
    if (m_request.document == PrintDocument::MonthDetails)
        m_lines << fileNameLabel + escaped(m_request.sourceFileName) + lineBreak;
    m_lines << computerNameLabel + escaped(m_request.computerName) + lineBreak
            << userNameLabel + escaped(m_request.userName) + lineBreak
            << madeAtLabel + made.toString(QStringLiteral("yyyy/MM/dd")) + u'(' +
                   weekdayName(made.date()) + u')' + made.toString(QStringLiteral(" HH:mm:ss")) +
                   lineBreak
            << divClose << paragraphOpen << paragraphClose;
}

void PageWriter::summaryTable() {
    using namespace PrintTexts;
    m_lines << summaryDivOpen << tableOpen << theadOpen << rowOpen;
    const QStringList& captions = m_request.summaryCaptions;
    for (qsizetype i = 0; i < captions.size(); ++i) {
        const QString heading = i == 0 ? cutHeading(captions[0], m_request.summaryColumn0Caption)
                                       : escaped(captions[i]);
        m_lines << centreCell + heading + cellClose;
    }
    m_lines << rowClose << theadClose << tbodyOpen;
    const QStringList& row = m_request.summaryRow;
    // An empty summary row leaves the body empty; otherwise the first cell is centred and the rest
    // are right-aligned.
    if (!row.isEmpty()) {
        m_lines << rowOpen << cellLine(centreCell, row[0]);
        for (qsizetype i = 1; i < row.size(); ++i)
            m_lines << cellLine(rightCell, row[i]);
        m_lines << rowClose;
    }
    m_lines << tbodyClose << tableClose << divClose;
}

void PageWriter::mainTable() {
    using namespace PrintTexts;
    m_lines << paragraphOpen << paragraphClose << tableOpen << theadOpen;
    for (int c = 0; c < m_columns.size(); ++c) {
        if (!printed(c))
            continue;
        const ReportColumn& column = m_columns[c];
        if (c == 0) {
            m_lines << centreCell + cutHeading(column.caption, m_request.summaryColumn0Caption) +
                           cellClose;
            continue;
        }
        // An image index of 1 or 2 puts the sort direction's mark before the caption.
        const QString& mark = column.imageIndex == 1   ? ascendingMark
                              : column.imageIndex == 2 ? descendingMark
                                                       : QString();
        m_lines << centreCell + mark + escaped(column.caption) + cellClose;
    }
    m_lines << theadClose << tbodyOpen;

    int key = -1;
    // The key is the first printed column with a sort mark, and the loop stops as soon as it finds
    // one.
    for (int c = 0; c < m_columns.size() && key < 0; ++c) {
        if (printed(c) && m_columns[c].imageIndex >= 1)
            key = c;
    }
    const int rows = m_list.rows();
    // Subtotals need a sort column other than column 0 that is not right-aligned.
    const bool groups = key > 0 && alignOf(m_columns[key]) != Align::Right;
    const auto keyOf = [&](int row) { return keyText(m_list.text(row, key)); };
    int group = 0;
    for (int r = 0; r < rows; ++r) {
        dataRow(r);
        // Trace with keys A, A, B: row 0 starts a group of 1; row 1 raises it to 2 and, since B
        // comes next, ends it, so a subtotal follows; row 2 starts a new group. A single-row group
        // gets no subtotal, and neither does a group holding every row.
        if (!groups || r == 0 || keyOf(r) != keyOf(r - 1)) {
            group = 1;
            continue;
        }
        ++group;
        const bool groupEnds = r == rows - 1 || keyOf(r + 1) != keyOf(r);
        if (groupEnds && group != rows) {
            subtotalRow(r, group, key);
            group = 0;
        }
    }

    // Indexed by column; column 0 and the non-amount columns stay as empty strings.
    std::vector<QString> totals(static_cast<size_t>(m_amountColumnsEnd));
    std::vector<QString> averages(static_cast<size_t>(m_amountColumnsEnd));
    for (int c = 1; c < m_amountColumnsEnd; ++c) {
        if (!printed(c) || alignOf(m_columns[c]) != Align::Right)
            continue;
        const qint32 sum = wrapped(sumOf(c, 0, rows - 1));
        totals[size_t(c)] = groupedNumber(sum);
        // Halves round up: a sum of 7 over 2 rows gives 4, and -7 gives -3. rows is never zero,
        // because buildPrintPage refuses an empty list.
        averages[size_t(c)] = groupedNumber(qint64(std::trunc(double(sum) / rows + 0.5)));
    }
    totalRow(totalLabel, totals);
    totalRow(averageLabel, averages);
    m_lines << tbodyClose << tableClose << divClose;
}

void PageWriter::dataRow(int row) {
    using namespace PrintTexts;
    // Amounts are never converted to half-width forms; only columns 1 onward get breaks.
    const bool halfWidth = m_request.halfWidth;
    m_lines << rowOpen;
    if (captionCells())
        m_lines << cellLine(centreCell, m_list.text(row, 0), halfWidth);
    for (int c = 1; c < m_columns.size(); ++c) {
        if (!printed(c))
            continue;
        const QStringView text = m_list.text(row, c);
        switch (alignOf(m_columns[c])) {
        case Align::Left:
            m_lines << cellLine(leftCell, text, halfWidth, true);
            break;
        case Align::Centre:
            m_lines << cellLine(centreCell, text, halfWidth, true);
            break;
        case Align::Right:
            m_lines << cellLine(rightCell, text, false, true);
            break;
        }
    }
    m_lines << rowClose;
}

// Both end rows are included, and each cell is read through AmountToInt.
qint64 PageWriter::sumOf(int column, int firstRow, int lastRow) const {
    qint64 sum = 0;
    for (int r = firstRow; r <= lastRow; ++r)
        sum += AmountToInt(m_list.text(r, column));
    return sum;
}

void PageWriter::subtotalRow(int lastRow, int groupSize, int key) {
    using namespace PrintTexts;
    m_lines << rowOpen;
    // Keeps the cells lined up under column 0 when its cells are printed.
    if (captionCells())
        m_lines << emptyRightCell;
    // Only columns below m_amountColumnsEnd get cells, so printed columns after them have none in
    // this row.
    for (int c = 1; c < m_amountColumnsEnd; ++c) {
        if (!printed(c))
            continue;
        if (alignOf(m_columns[c]) == Align::Right) {
            // Example: lastRow 4 with groupSize 3 sums rows 2 to 4.
            const qint32 sum = wrapped(sumOf(c, lastRow - groupSize + 1, lastRow));
            m_lines << rightCell + bracketed(sum) + cellClose;
        } else if (c == key) {
            // The key column carries the label with the group's size.
            m_lines << labelCell(subtotalLabel, groupSize);
        } else {
            m_lines << emptyCell;
        }
    }
    m_lines << rowClose;
}

// The label goes in column 0 when it is printed, else in the first printed column that is not
// an amount, unless an amount comes first.
void PageWriter::totalRow(const QString& label, const std::vector<QString>& amounts) {
    using namespace PrintTexts;
    const int rows = m_list.rows();
    m_lines << rowOpen;
    // Stays true until the label has found a cell.
    bool pending = true;
    if (captionCells()) {
        // The count in the label is the number of all rows.
        m_lines << labelCell(label, rows);
        pending = false;
    }
    for (int c = 1; c < m_amountColumnsEnd; ++c) {
        if (!printed(c))
            continue;
        if (alignOf(m_columns[c]) == Align::Right) {
            m_lines << rightCell + amounts[size_t(c)] + cellClose;
            pending = false;
        } else if (pending) {
            m_lines << labelCell(label, rows);
            pending = false;
        } else {
            m_lines << emptyCell;
        }
    }
    m_lines << rowClose;
}

void PageWriter::foot() {
    using namespace PrintTexts;
    m_lines << bottomDivOpen << paragraphOpen << viewTopLink << closePageLink
            << donationLinkOpen + donationPage + donationLinkClose << paragraphClose << divClose
            << bodyClose << htmlClose;
}

} // namespace

QStringList buildPrintPage(const PrintRequest& request) {
    // A null list, no rows or no columns give an empty list of lines; this check also keeps rows
    // above zero for the averages.
    if (request.list == nullptr || request.list->rows() == 0 || request.list->columns().isEmpty())
        return {};
    return PageWriter(request).write();
}

QByteArray encodePrintPage(const QStringList& lines) {
    // An upper bound: 3 bytes for the byte order mark, at most 3 UTF-8 bytes per UTF-16 unit, and
    // 2 for CR LF, so the appends never need to grow the buffer.
    qsizetype size = 3;
    for (const QString& line : lines)
        size += line.size() * 3 + 2;
    QByteArray bytes;
    bytes.reserve(size);
    // The UTF-8 byte order mark comes first.
    bytes.append("\xEF\xBB\xBF");
    for (const QString& line : lines) {
        bytes.append(line.toUtf8());
        // Every line ends in CR LF, the last one included.
        bytes.append("\r\n");
    }
    return bytes;
}
