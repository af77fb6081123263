#pragma once

#include "core/analysis/TextDictionary.h"

#include <QObject>
#include <QStringView>

#include <map>
#include <vector>

class Workspace;

// What the breakdown groups the lines by.
enum class GroupBy { merchant, category, user };

struct LineMatch {
    int sheet = 0;
    int line = 0; // from 0, the row's place in its statement as read
};

struct SearchMatches {
    std::vector<LineMatch> lines;
    qint64 useSum = 0;
    qint64 paySum = 0;
};

struct LineAmounts {
    qint64 use = 0;
    qint64 pay = 0;
};

struct BreakdownItem {
    QString label;
    qint64 amount = 0; // the payment amounts of its lines
    int lines = 0;
};

// The loaded statements' lines prepared for the analysis tab: each line's merchant, note,
// category and user as numbers of a shared dictionary of folded texts, and its amounts. A
// statement is indexed once, when first asked for after it was read, so that opening files does
// not wait for an index the window may never use; a search or a chart then needs no text work.
class AnalysisIndex : public QObject {
    Q_OBJECT
public:
    explicit AnalysisIndex(Workspace& workspace, QObject* parent = nullptr);
    ~AnalysisIndex() override;

    // The sheets of the statements on tabs, in tab order (a removed one is forgotten).
    std::vector<int> statementSheets() const;
    // Lines whose merchant or note holds the query, both folded; in tab order, then line order.
    SearchMatches find(QStringView query) const;
    // Payment amounts summed by group over the sheets' lines, so that the groups add up to the
    // statements' payment totals: the ten largest, largest first, then "その他" with the rest
    // when there are more.
    std::vector<BreakdownItem> breakdown(const std::vector<int>& sheets, GroupBy by) const;
    // A found line's amounts as numbers (0 for a text that is none).
    LineAmounts amountsOf(const LineMatch& line) const;
    // The row of the sheet's list that holds a line now, after any sorting.
    int rowOfLine(int sheet, int line) const;

    static constexpr int topGroups = 10;

signals:
    // The statements on tabs changed: read, removed or moved.
    void changed();

private:
    struct Statement;
    // Indexes the statements read since the last call, in the order they were read: the first
    // text seen of a folded form names it.
    void indexWaiting() const;
    void index(int sheet, Statement& statement) const;
    void forget(int sheet);
    const Statement* statement(int sheet) const;

    Workspace& m_workspace;
    // Filled by indexWaiting(), which the answers call first.
    mutable TextDictionary m_dictionary;
    mutable std::map<int, Statement> m_statements;
    mutable std::vector<int> m_waiting;
};
