#include "core/print/PrintPage.h"

#include "core/print/PrintTexts.h"
#include "core/sheets/ReportList.h"
#include "core/text/AmountText.h"
#include "core/text/AppTexts.h"
#include "core/text/NumberText.h"
#include "core/text/ToHalfWidth.h"
#include "core/text/TrimmedText.h"

#include <QUrl>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int leftOut = -1;

enum class Align { Left, Centre, Right };

Align alignOf(const ReportColumn& column) {
    if (column.alignment & Qt::AlignRight)
        return Align::Right;
    if (column.alignment & Qt::AlignHCenter)
        return Align::Centre;
    return Align::Left;
}

bool isSpecial(QChar c) {
    const char16_t u = c.unicode();
    return u == u'&' || u == u'<' || u == u'>' || u == u'"' || u == u'\r';
}

// Statement texts are outside input: nothing in them may become markup. With breaks, a CR LF
// pair becomes the page's own "<br>".
void appendEscaped(QString& out, QStringView text, bool breaks) {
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

// A bare path would be read relative to the page's own address.
QString iconLink(const QString& path) {
    return escaped(QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded()));
}

// Trims what was appended to line from start on.
void trimFrom(QString& line, qsizetype start) {
    qsizetype end = line.size();
    while (end > start && isTrimmedAway(line[end - 1]))
        --end;
    line.truncate(end);
    qsizetype first = start;
    while (first < end && isTrimmedAway(line[first]))
        ++first;
    line.remove(start, first - start);
}

// A cell's text: converted to half-width forms when asked, escaped, CR LF as "<br>" when asked.
// The trim of the conversion comes after the breaks, so a text ending in CR LF keeps its "<br>".
void appendCellText(QString& out, QStringView text, bool halfWidth, bool breaks, QString& buffer) {
    if (!halfWidth) {
        appendEscaped(out, text, breaks);
        return;
    }
    buffer.resize(0);
    appendHalfWidthForms(buffer, text);
    const qsizetype start = out.size();
    appendEscaped(out, buffer, breaks);
    trimFrom(out, start);
}

// Column-0 headings end where the summary list's column-0 caption has its first "(": that
// caption carries the row count there.
QString cutHeading(QStringView caption, QStringView summaryColumn0Caption) {
    const qsizetype paren = summaryColumn0Caption.indexOf(u'(');
    if (paren <= 0)
        return {};
    return escaped(trimmedText(caption.left(std::min(paren, caption.size()))));
}

// Keys compare up to their first blank, so "AMAZON 123" and "AMAZON 456" group together.
QStringView keyText(QStringView text) {
    // A plain loop: keys are short, and the library's search costs more to set up than this.
    const auto blank = std::find(text.begin(), text.end(), u' ');
    return text.first(blank - text.begin());
}

QString bracketed(qint64 value) {
    if (value < 0)
        return QStringLiteral("-(") + groupedNumber(-value) + PrintTexts::labelClose;
    return QStringLiteral("(") + groupedNumber(value) + PrintTexts::labelClose;
}

QString labelCell(const QString& label, int count) {
    return PrintTexts::centreCell + label + QString::number(count) + PrintTexts::labelClose +
           PrintTexts::cellClose;
}

QString weekdayName(const QDate& date) {
    const int day = date.dayOfWeek();
    return day >= 1 && day <= 7 ? PrintTexts::weekdays.mid(day - 1, 1) : QString();
}

// The page as text, every line ended by CR LF and the whole led by a byte-order mark, passed on
// as UTF-8 in pieces: a long statement's page costs neither a text per line nor a second copy.
class PageText {
public:
    explicit PageText(QByteArray& bytes) : m_bytes(bytes) { text.append(QChar(0xFEFF)); }

    PageText& operator<<(QStringView line) {
        text.append(line);
        endLine();
        return *this;
    }
    void endLine() {
        text.append(u"\r\n");
        if (text.size() >= pieceSize)
            flush();
    }
    void flush() {
        m_bytes.append(text.toUtf8());
        text.resize(0);
    }

    QString text;

private:
    static constexpr qsizetype pieceSize = 1 << 16;
    QByteArray& m_bytes;
};

class PageWriter {
public:
    PageWriter(const PrintRequest& request, PageText& page)
        : m_request(request), m_list(*request.list), m_columns(m_list.columns()), m_page(page) {}

    void write();

private:
    void head();
    void summaryTable();
    void mainTable();
    void foot();
    void cell(const QString& open, QStringView text, bool halfWidth = false, bool breaks = false);
    void dataRow(int row);
    void subtotalRow(int lastRow, int groupSize, int key);
    void totalRow(const QString& label, const std::vector<QString>& amounts);

    bool printed(int column) const { return m_columns[column].tag != leftOut; }
    bool summed(int column) const {
        return printed(column) && alignOf(m_columns[column]) == Align::Right;
    }
    // Cells of column 0 need an exact 0; any other mark but -1 prints the heading alone.
    bool captionCells() const { return m_columns[0].tag == 0; }
    qint64 sumOf(int column, int firstRow, int lastRow) const;

    const PrintRequest& m_request;
    const ReportList& m_list;
    const QList<ReportColumn>& m_columns;
    PageText& m_page;
    QString m_buffer;
    // Columns 1.. that subtotal, total and average rows cover: as many as row 0 has texts.
    int m_amountColumnsEnd = 1;
    // The amounts of each summed column, read once for subtotals and totals alike.
    std::vector<std::vector<qint32>> m_amounts;
};

void PageWriter::write() {
    const int rows = m_list.rows();
    m_amountColumnsEnd = std::clamp(m_list.row(0).count(), 1, int(m_columns.size()));
    m_amounts.resize(size_t(m_amountColumnsEnd));
    for (int c = 1; c < m_amountColumnsEnd; ++c) {
        if (!summed(c))
            continue;
        std::vector<qint32>& amounts = m_amounts[size_t(c)];
        amounts.reserve(size_t(rows));
        for (int r = 0; r < rows; ++r)
            amounts.push_back(AmountToInt(m_list.text(r, c)));
    }
    head();
    if (m_request.document == PrintDocument::MonthDetails)
        summaryTable();
    mainTable();
    foot();
}

void PageWriter::cell(const QString& open, QStringView text, bool halfWidth, bool breaks) {
    QString& out = m_page.text;
    out.append(open);
    appendCellText(out, text, halfWidth, breaks, m_buffer);
    out.append(PrintTexts::cellClose);
    m_page.endLine();
}

void PageWriter::head() {
    using namespace PrintTexts;
    const QString& title = AppTexts::title;
    const QString& version = AppTexts::version;
    const QDateTime& made = m_request.madeAt;
    m_page << doctype << commentOpen
           << generated + m_request.generatedAt.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")) +
                  generatedBy + escaped(m_request.programFileName) + u' ' + version
           << copyright << homePage << commentClose << htmlOpen << headOpen << contentType
           << iconOpen + iconLink(m_request.iconPath) + iconClose << titleOpen << title
           << titleClose << styleOpen << styleRule << printRule << styleClose << headClose
           << bodyOpen << buttonDivOpen << printButton << divClose << topDivOpen
           << title + u' ' + version + lineBreak;
    if (m_request.document == PrintDocument::MonthDetails)
        m_page << fileNameLabel + escaped(m_request.sourceFileName) + lineBreak;
    m_page << computerNameLabel + escaped(m_request.computerName) + lineBreak
           << userNameLabel + escaped(m_request.userName) + lineBreak
           << madeAtLabel + made.toString(QStringLiteral("yyyy/MM/dd")) + u'(' +
                  weekdayName(made.date()) + u')' + made.toString(QStringLiteral(" HH:mm:ss")) +
                  lineBreak
           << divClose << paragraphOpen << paragraphClose;
}

void PageWriter::summaryTable() {
    using namespace PrintTexts;
    m_page << summaryDivOpen << tableOpen << theadOpen << rowOpen;
    const QStringList& captions = m_request.summaryCaptions;
    for (qsizetype i = 0; i < captions.size(); ++i) {
        const QString heading = i == 0 ? cutHeading(captions[0], m_request.summaryColumn0Caption)
                                       : escaped(captions[i]);
        m_page << centreCell + heading + cellClose;
    }
    m_page << rowClose << theadClose << tbodyOpen;
    const QStringList& row = m_request.summaryRow;
    if (!row.isEmpty()) {
        m_page << rowOpen;
        cell(centreCell, row[0]);
        for (qsizetype i = 1; i < row.size(); ++i)
            cell(rightCell, row[i]);
        m_page << rowClose;
    }
    m_page << tbodyClose << tableClose << divClose;
}

void PageWriter::mainTable() {
    using namespace PrintTexts;
    m_page << paragraphOpen << paragraphClose << tableOpen << theadOpen;
    for (int c = 0; c < m_columns.size(); ++c) {
        if (!printed(c))
            continue;
        const ReportColumn& column = m_columns[c];
        if (c == 0) {
            m_page << centreCell + cutHeading(column.caption, m_request.summaryColumn0Caption) +
                          cellClose;
            continue;
        }
        const QString& mark = column.imageIndex == 1   ? ascendingMark
                              : column.imageIndex == 2 ? descendingMark
                                                       : QString();
        m_page << centreCell + mark + escaped(column.caption) + cellClose;
    }
    m_page << theadClose << tbodyOpen;

    // The key is the printed sort column; groups need one that is neither the caption column
    // nor an amount.
    int key = -1;
    for (int c = 0; c < m_columns.size() && key < 0; ++c) {
        if (printed(c) && m_columns[c].imageIndex >= 1)
            key = c;
    }
    const int rows = m_list.rows();
    const bool groups = key > 0 && alignOf(m_columns[key]) != Align::Right;
    const auto keyOf = [&](int row) { return keyText(m_list.text(row, key)); };
    QStringView previousKey;
    QStringView currentKey = groups ? keyOf(0) : QStringView();
    int group = 0;
    for (int r = 0; r < rows; ++r) {
        dataRow(r);
        if (!groups)
            continue;
        const QStringView nextKey = r + 1 < rows ? keyOf(r + 1) : QStringView();
        if (r == 0 || currentKey != previousKey) {
            group = 1;
        } else {
            ++group;
            const bool groupEnds = r == rows - 1 || nextKey != currentKey;
            if (groupEnds && group != rows) {
                subtotalRow(r, group, key);
                group = 0;
            }
        }
        previousKey = currentKey;
        currentKey = nextKey;
    }

    std::vector<QString> totals(static_cast<size_t>(m_amountColumnsEnd));
    std::vector<QString> averages(static_cast<size_t>(m_amountColumnsEnd));
    for (int c = 1; c < m_amountColumnsEnd; ++c) {
        if (!summed(c))
            continue;
        const qint64 sum = sumOf(c, 0, rows - 1);
        totals[size_t(c)] = groupedNumber(sum);
        averages[size_t(c)] = groupedNumber(qint64(std::trunc(double(sum) / rows + 0.5)));
    }
    totalRow(totalLabel, totals);
    totalRow(averageLabel, averages);
    m_page << tbodyClose << tableClose << divClose;
}

void PageWriter::dataRow(int row) {
    using namespace PrintTexts;
    const bool halfWidth = m_request.halfWidth;
    m_page << rowOpen;
    if (captionCells())
        cell(centreCell, m_list.text(row, 0), halfWidth);
    for (int c = 1; c < m_columns.size(); ++c) {
        if (!printed(c))
            continue;
        const QStringView text = m_list.text(row, c);
        switch (alignOf(m_columns[c])) {
        case Align::Left:
            cell(leftCell, text, halfWidth, true);
            break;
        case Align::Centre:
            cell(centreCell, text, halfWidth, true);
            break;
        case Align::Right:
            cell(rightCell, text, false, true);
            break;
        }
    }
    m_page << rowClose;
}

qint64 PageWriter::sumOf(int column, int firstRow, int lastRow) const {
    const std::vector<qint32>& amounts = m_amounts[size_t(column)];
    qint64 sum = 0;
    for (int r = firstRow; r <= lastRow; ++r)
        sum += amounts[size_t(r)];
    return sum;
}

void PageWriter::subtotalRow(int lastRow, int groupSize, int key) {
    using namespace PrintTexts;
    m_page << rowOpen;
    if (captionCells())
        m_page << emptyRightCell;
    for (int c = 1; c < m_amountColumnsEnd; ++c) {
        if (!printed(c))
            continue;
        if (summed(c))
            m_page << rightCell + bracketed(sumOf(c, lastRow - groupSize + 1, lastRow)) + cellClose;
        else if (c == key)
            m_page << labelCell(subtotalLabel, groupSize);
        else
            m_page << emptyCell;
    }
    m_page << rowClose;
}

// The label goes in column 0 when its cells are printed, else in the first printed column that
// is not an amount, unless an amount comes first.
void PageWriter::totalRow(const QString& label, const std::vector<QString>& amounts) {
    using namespace PrintTexts;
    const int rows = m_list.rows();
    m_page << rowOpen;
    bool pending = true;
    if (captionCells()) {
        m_page << labelCell(label, rows);
        pending = false;
    }
    for (int c = 1; c < m_amountColumnsEnd; ++c) {
        if (!printed(c))
            continue;
        if (summed(c)) {
            m_page << rightCell + amounts[size_t(c)] + cellClose;
            pending = false;
        } else if (pending) {
            m_page << labelCell(label, rows);
            pending = false;
        } else {
            m_page << emptyCell;
        }
    }
    m_page << rowClose;
}

void PageWriter::foot() {
    using namespace PrintTexts;
    m_page << bottomDivOpen << paragraphOpen << viewTopLink << closePageLink
           << donationLinkOpen + donationPage + donationLinkClose << paragraphClose << divClose
           << bodyClose << htmlClose;
}

bool hasPage(const PrintRequest& request) {
    return request.list != nullptr && request.list->rows() > 0 &&
           !request.list->columns().isEmpty();
}

} // namespace

QByteArray printPageBytes(const PrintRequest& request) {
    if (!hasPage(request))
        return {};
    // Room for every row as long as the first, all of it three bytes a character, and the cells'
    // markup: growing a page of tens of megabytes step by step copies it over and over.
    const ReportList& list = *request.list;
    const qsizetype rowBytes = list.row(0).length() * 3 + list.columns().size() * 32;
    QByteArray bytes;
    bytes.reserve(list.rows() * rowBytes + 4096);
    PageText page(bytes);
    PageWriter(request, page).write();
    page.flush();
    bytes.squeeze();
    return bytes;
}
