/*
 * Keeps, for each statement read, its lines' merchant, note, category and user as ids in one
 * shared dictionary, plus their amounts as numbers. Workspace signals drive it: a read queues the
 * sheet and hooks its list's layoutChanged, and a hidden sheet is dropped. Every query calls
 * indexWaiting first, so statements are indexed lazily and in read order. The per-line vectors are
 * indexed by the line's place as read, not by its current row; rowOfLine maps between the two.
 */
#include "core/analysis/AnalysisIndex.h"

#include "core/analysis/AnalysisTexts.h"
#include "core/analysis/FoldedText.h"
#include "core/sheets/Columns.h"
#include "core/sheets/Workspace.h"
#include "core/text/AmountText.h"

#include <algorithm>

// Every vector is indexed by line number and, once indexed, holds one entry per row of the sheet's
// list.
struct AnalysisIndex::Statement {
    std::vector<int> merchant, note, category, user;
    std::vector<int> useAmount, payAmount;
    // Line to row of the sheet's list, made when first asked after a sort.
    mutable std::vector<int> rowOfLine;
    // Kept so that forget can cut the layoutChanged hookup before the entry goes away.
    QMetaObject::Connection sorted;

    // Any value other than category or user falls through to merchant.
    const std::vector<int>& groups(GroupBy by) const {
        switch (by) {
        case GroupBy::category:
            return category;
        case GroupBy::user:
            return user;
        case GroupBy::merchant:
            break;
        }
        return merchant;
    }
};

AnalysisIndex::AnalysisIndex(Workspace& workspace, QObject* parent)
    : QObject(parent), m_workspace(workspace) {
    connect(&workspace, &Workspace::statementRead, this, [this](int sheet) {
        // Forgetting first means a sheet that is read again starts from an empty, unindexed entry.
        forget(sheet);
        Statement& statement = m_statements[sheet];
        const auto reordered = [&statement] { statement.rowOfLine.clear(); };
        // Sorting reorders the rows but not the lines, so only the row map is dropped; rowOfLine
        // rebuilds it on demand.
        statement.sorted = connect(&m_workspace.details(sheet), &QAbstractItemModel::layoutChanged,
                                   this, reordered);
        m_waiting.push_back(sheet);
        emit changed();
    });
    connect(&workspace, &Workspace::sheetChanged, this, [this](int sheet) {
        // Only a tracked sheet that has become hidden is forgotten; other sheet changes keep its
        // index.
        if (m_statements.count(sheet) && !m_workspace.sheet(sheet).visible) {
            forget(sheet);
            emit changed();
        }
    });
    connect(&workspace, &Workspace::pageOrderChanged, this, &AnalysisIndex::changed);
}

// Where Statement is whole; its connections end with this object.
AnalysisIndex::~AnalysisIndex() = default;

void AnalysisIndex::indexWaiting() const {
    // at() cannot miss here, because forget removes a sheet from both m_statements and m_waiting.
    for (const int sheet : m_waiting)
        index(sheet, m_statements.at(sheet));
    m_waiting.clear();
}

void AnalysisIndex::index(int sheet, Statement& statement) const {
    const ReportList& list = m_workspace.details(sheet);
    const size_t count = size_t(list.rows());
    for (std::vector<int>* ids : {&statement.merchant, &statement.note, &statement.category,
                                  &statement.user, &statement.useAmount, &statement.payAmount})
        ids->resize(count);
    // Each row is stored at its line number, so the list's line values must cover 0 to rows-1 once
    // each; a sorted list fills the same slots.
    for (int row = 0; row < list.rows(); ++row) {
        const ReportRow& texts = list.row(row);
        const size_t line = size_t(texts.line);
        statement.merchant[line] = m_dictionary.idOf(texts.text(DetailColumns::merchant));
        statement.note[line] = m_dictionary.idOf(texts.text(DetailColumns::note));
        statement.category[line] = m_dictionary.idOf(texts.text(DetailColumns::category));
        statement.user[line] = m_dictionary.idOf(texts.text(DetailColumns::user));
        statement.useAmount[line] = AmountToInt(texts.text(DetailColumns::useAmount));
        statement.payAmount[line] = AmountToInt(texts.text(DetailColumns::payAmount));
    }
}

void AnalysisIndex::forget(int sheet) {
    const auto found = m_statements.find(sheet);
    if (found == m_statements.end())
        return;
    disconnect(found->second.sorted);
    m_statements.erase(found);
    // Removing the sheet from the queue as well stops indexWaiting from reaching an erased entry.
    std::erase(m_waiting, sheet);
}

const AnalysisIndex::Statement* AnalysisIndex::statement(int sheet) const {
    const auto found = m_statements.find(sheet);
    return found == m_statements.end() ? nullptr : &found->second;
}

std::vector<int> AnalysisIndex::statementSheets() const {
    std::vector<int> sheets;
    // Tab order comes from pageOrder; a tracked sheet missing from it is left out.
    for (int sheet : m_workspace.pageOrder()) {
        if (m_statements.count(sheet))
            sheets.push_back(sheet);
    }
    return sheets;
}

SearchMatches AnalysisIndex::find(QStringView query) const {
    // The search list asks with its empty query whenever statements come and go.
    if (query.isEmpty())
        return {};
    // Indexing runs before the dictionary lookup, because indexing adds new texts that the query
    // must see.
    indexWaiting();
    SearchMatches matches;
    // One flag per dictionary id, telling whether that folded text contains the folded query.
    const std::vector<bool> holds = m_dictionary.containing(foldedText(query));
    if (std::none_of(holds.begin(), holds.end(), [](bool held) { return held; }))
        return matches;
    for (int sheet : statementSheets()) {
        const Statement& lines = *statement(sheet);
        for (size_t line = 0; line < lines.merchant.size(); ++line) {
            // A line matches when either its merchant id or its note id is flagged, and its
            // amounts are added to the sums.
            if (!holds[size_t(lines.merchant[line])] && !holds[size_t(lines.note[line])])
                continue;
            matches.lines.push_back({sheet, int(line)});
            matches.useSum += lines.useAmount[line];
            matches.paySum += lines.payAmount[line];
        }
    }
    return matches;
}

std::vector<BreakdownItem> AnalysisIndex::breakdown(const std::vector<int>& sheets,
                                                    GroupBy by) const {
    indexWaiting();
    // These vectors are indexed by dictionary id, so they cover every id that any indexed
    // statement can hold.
    std::vector<qint64> sums(size_t(m_dictionary.size()), 0);
    std::vector<int> counts(sums.size(), 0);
    std::vector<bool> seen(sums.size(), false);
    std::vector<int> groups;
    for (int sheet : sheets) {
        const Statement* lines = statement(sheet);
        if (!lines)
            continue;
        const std::vector<int>& ids = lines->groups(by);
        for (size_t line = 0; line < ids.size(); ++line) {
            const size_t group = size_t(ids[line]);
            // Groups are listed in first-seen order; the sort below then fixes their order.
            if (!seen[group]) {
                seen[group] = true;
                groups.push_back(ids[line]);
            }
            sums[group] += lines->payAmount[line];
            ++counts[group];
        }
    }
    // A larger sum comes first, and equal sums are ordered by label so the result is stable.
    const auto larger = [&](int a, int b) {
        if (sums[size_t(a)] != sums[size_t(b)])
            return sums[size_t(a)] > sums[size_t(b)];
        return m_dictionary.label(a) < m_dictionary.label(b);
    };
    // For example, 13 groups give the 10 largest, sorted, followed by "その他" holding the other 3's
    // summed amounts and line counts.
    const size_t shown = std::min<size_t>(groups.size(), topGroups);
    std::partial_sort(groups.begin(), groups.begin() + qsizetype(shown), groups.end(), larger);
    std::vector<BreakdownItem> items;
    for (size_t i = 0; i < shown; ++i) {
        const size_t group = size_t(groups[i]);
        items.push_back({m_dictionary.label(groups[i]), sums[group], counts[group]});
    }
    if (groups.size() > shown) {
        BreakdownItem rest{AnalysisTexts::otherGroup, 0, 0};
        for (auto group = groups.begin() + qsizetype(shown); group != groups.end(); ++group) {
            rest.amount += sums[size_t(*group)];
            rest.lines += counts[size_t(*group)];
        }
        items.push_back(rest);
    }
    return items;
}

LineAmounts AnalysisIndex::amountsOf(const LineMatch& line) const {
    indexWaiting();
    const Statement* lines = statement(line.sheet);
    // An unknown sheet or a line out of range gives zero amounts.
    if (!lines || line.line < 0 || size_t(line.line) >= lines->useAmount.size())
        return {};
    return {lines->useAmount[size_t(line.line)], lines->payAmount[size_t(line.line)]};
}

int AnalysisIndex::rowOfLine(int sheet, int line) const {
    indexWaiting();
    const Statement* lines = statement(sheet);
    if (!lines || line < 0 || size_t(line) >= lines->merchant.size())
        return -1;
    // The map is empty after each sort, or before its first use, and is rebuilt from the list's
    // current rows.
    if (lines->rowOfLine.empty()) {
        const ReportList& list = m_workspace.details(sheet);
        lines->rowOfLine.resize(size_t(list.rows()));
        for (int row = 0; row < list.rows(); ++row)
            lines->rowOfLine[size_t(list.row(row).line)] = row;
    }
    return lines->rowOfLine[size_t(line)];
}
