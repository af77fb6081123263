/*
 * Table model of the analysis search: setQuery or refresh asks the index for the matching lines,
 * and sortMatches puts them in the order of the last column sorted by. Each cell is read on demand
 * from its sheet's detail list, found through the index's row of the line, so display, copying and
 * CSV all read the same text. Amount columns sort by the index's numbers, the others as UTF-16
 * code units, the month column by its payment date.
 */
#include "core/analysis/SearchResults.h"

#include "core/analysis/AnalysisTexts.h"
#include "core/analysis/CsvCell.h"
#include "core/sheets/Columns.h"
#include "core/sheets/CopiedLines.h"
#include "core/sheets/SortOrder.h"
#include "core/sheets/Workspace.h"
#include "core/text/NumberText.h"

#include <algorithm>
#include <numeric>

namespace {

// Maps each Column value, in enum order, to its detail-list column; payMonth holds -1, as caption,
// text and sortText deal with that column before looking here.
constexpr int detailColumnOf[] = {-1,
                                  DetailColumns::date,
                                  DetailColumns::merchant,
                                  DetailColumns::useAmount,
                                  DetailColumns::payAmount,
                                  DetailColumns::note};

bool isAmount(int column) {
    return column == SearchResults::useAmount || column == SearchResults::payAmount;
}

// "2025年1月" from the payment date "2025/01/10(金)"; a date of another form as the sheet's name.
QString monthOf(const StatementSheet& sheet) {
    const QString& date = sheet.payDate;
    // A date shorter than seven characters, or without a slash fifth, falls back to the sheet's
    // caption.
    if (date.size() < 7 || date[4] != u'/')
        return sheet.caption;
    // toInt drops the month's leading zero: "2025/01/10(金)" fills the text with "2025" and 1.
    return AnalysisTexts::payMonth.arg(date.left(4)).arg(date.mid(5, 2).toInt());
}

QString caption(int column) {
    return column == SearchResults::payMonth
               ? AnalysisTexts::payMonthCaption
               : QString::fromUtf16(detailColumn(detailColumnOf[column]).caption);
}

} // namespace

// Holds both by reference: the workspace and the index must outlive the model.
SearchResults::SearchResults(Workspace& workspace, const AnalysisIndex& index, QObject* parent)
    : QAbstractTableModel(parent), m_workspace(workspace), m_index(index) {}

void SearchResults::setQuery(const QString& query) {
    m_query = query;
    // Searches again even when the query is unchanged.
    refresh();
}

void SearchResults::refresh() {
    // The reset spans both the new matches and their sorting, so the chosen order survives a new
    // search and views never see the unsorted list.
    beginResetModel();
    m_matches = m_index.find(m_query);
    sortMatches();
    endResetModel();
}

QString SearchResults::text(int row, int column) const {
    if (column == payMonth)
        return monthOf(m_workspace.sheet(lineAt(row).sheet));
    return sortText(row, column).toString();
}

QStringView SearchResults::sortText(int row, int column) const {
    const LineMatch& line = lineAt(row);
    // The month's text would put "2025年10月" before "2025年9月".
    if (column == payMonth)
        return m_workspace.sheet(line.sheet).payDate;
    // The detail list may be sorted its own way, so the index maps the statement's line to its
    // current row there; a negative row gives an empty text.
    const int listRow = m_index.rowOfLine(line.sheet, line.line);
    if (listRow < 0)
        return {};
    return m_workspace.details(line.sheet).text(listRow, detailColumnOf[column]);
}

QString SearchResults::sumsText() const {
    // Full-width spaces separate the count and the two sums, each digit-grouped.
    return QStringLiteral("該当 %1 件　%2 %3　%4 %5")
        .arg(groupedNumber(qint64(m_matches.lines.size())), caption(useAmount),
             groupedNumber(m_matches.useSum), caption(payAmount), groupedNumber(m_matches.paySum));
}

QString SearchResults::copiedText(const std::vector<int>& rows) const {
    // Rows are this model's rows; copiedLines gets the column count, the captions and the cell
    // reader.
    return copiedLines(count, caption, rows,
                       [this](int row, int column) { return text(row, column); });
}

QByteArray SearchResults::csvBytes() const {
    QString out;
    // Takes any column-to-text callable, so the caption line and the data lines are written and
    // quoted the same way.
    const auto appendLine = [&](const auto& field) {
        for (int column = 0; column < count; ++column) {
            if (column > 0)
                out += u',';
            appendCsvCell(out, field(column), isAmount(column));
        }
        out += QStringLiteral("\r\n");
    };
    appendLine([](int column) { return caption(column); });
    for (int row = 0; row < rowCount(); ++row)
        appendLine([&](int column) { return text(row, column); });
    // Prepends the UTF-8 byte-order mark the header describes.
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

int SearchResults::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_matches.lines.size());
}

int SearchResults::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count;
}

QVariant SearchResults::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return ReportList::shownText(text(index.row(), index.column()));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue((isAmount(index.column()) ? Qt::AlignRight : Qt::AlignLeft) |
                                   Qt::AlignVCenter);
    return {};
}

QVariant SearchResults::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and sections outside the columns get no data here.
    if (orientation != Qt::Horizontal || section < 0 || section >= count)
        return {};
    if (role == Qt::DisplayRole)
        return caption(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignVCenter);
    return {};
}

void SearchResults::sort(int column, Qt::SortOrder order) {
    // A column outside the table, such as -1, leaves the order and the remembered column as they
    // were.
    if (column < 0 || column >= count)
        return;
    m_sortColumn = column;
    m_sortOrder = order;
    beginResetModel();
    sortMatches();
    endResetModel();
}

void SearchResults::sortMatches() {
    const int column = m_sortColumn;
    // Until a column is chosen, matches stay in the order the index found them.
    if (column < 0)
        return;
    const bool descending = m_sortOrder == Qt::DescendingOrder;
    const size_t count = m_matches.lines.size();
    std::vector<int> places;
    if (isAmount(column)) {
        // By value, a refund first: the lists' order of amounts as written goes by length.
        std::vector<qint64> amounts(count);
        for (size_t row = 0; row < count; ++row) {
            // The amounts come from the index as numbers, not from parsing the cell texts.
            const LineAmounts line = m_index.amountsOf(m_matches.lines[row]);
            amounts[row] = column == useAmount ? line.use : line.pay;
        }
        places.resize(count);
        std::iota(places.begin(), places.end(), 0);
        // Ascending or descending, stable_sort keeps lines of equal amount in their previous
        // order.
        std::stable_sort(places.begin(), places.end(), [&](int a, int b) {
            return descending ? amounts[size_t(a)] > amounts[size_t(b)]
                              : amounts[size_t(a)] < amounts[size_t(b)];
        });
    } else {
        // Views into the sheets' texts; they only need to live until the sort ends.
        std::vector<QStringView> texts(count);
        for (size_t row = 0; row < count; ++row)
            texts[row] = sortText(int(row), column);
        // stableSortOrder gives a permutation of row numbers, applied below.
        places = stableSortOrder(texts, CompareKind::CodeUnit, descending);
    }
    // Builds a new list by the permutation, since the keys were sorted apart from the lines.
    std::vector<LineMatch> sorted;
    sorted.reserve(count);
    for (int row : places)
        sorted.push_back(m_matches.lines[size_t(row)]);
    m_matches.lines = std::move(sorted);
}
