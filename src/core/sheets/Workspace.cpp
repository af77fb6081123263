/*
 * Keeps the open statements as numbered sheets plus one summary list, with sheet number n stored
 * at index n - 1 of m_sheets and a separate vector giving the tab order. Sheets are only ever
 * appended, never erased: removing one hides it and clears its hint, so every number handed out
 * stays valid for sheet(), details() and the setters. Each setter changes one field and then emits
 * sheetChanged, or statementRead for a read. The summary's row count is mirrored in its pay-date
 * caption through signals connected in the constructor.
 */
#include "core/sheets/Workspace.h"

#include "core/sheets/Columns.h"
#include "core/statement/ReaderTexts.h"

#include <algorithm>

Workspace::Workspace(QObject* parent)
    : QObject(parent), m_summary(std::make_unique<ReportList>(summaryReportColumns(), false)) {
    // The design-time sheet must be number 1 and first in the tab order, because sheet(1) and
    // sheetForNextFile rely on it existing from the start.
    auto design = std::make_unique<StatementSheet>();
    design->number = 1;
    design->caption = ReaderTexts::designSheetCaption;
    design->allItemsCaption = ReaderTexts::designAllItemsCaption;
    design->details = std::make_unique<ReportList>(detailReportColumns(), true);
    m_sheets.push_back(std::move(design));
    m_pageOrder.push_back(1);

    // Recounting also on dataChanged keeps the caption current after rows are edited, not only
    // after they are inserted or removed.
    const auto recount = [this] { refreshSummaryCountCaption(); };
    connect(m_summary.get(), &QAbstractItemModel::rowsInserted, this, recount);
    connect(m_summary.get(), &QAbstractItemModel::rowsRemoved, this, recount);
    connect(m_summary.get(), &QAbstractItemModel::dataChanged, this, recount);
}

Workspace::~Workspace() = default;

void Workspace::refreshSummaryCountCaption() {
    // The count replaces the placeholder in the suffix, so with 3 summary rows the caption becomes
    // the pay-date caption followed by the suffix filled with 3.
    m_summary->setCaption(SummaryColumns::payDate,
                          (QString::fromUtf16(summaryColumn(SummaryColumns::payDate).caption) +
                           ReaderTexts::countSuffix)
                              .arg(m_summary->rows()));
}

int Workspace::createNewTabSheet1() {
    const StatementSheet& design = sheet(1);
    auto created = std::make_unique<StatementSheet>();
    // Since sheets are never erased, page count + 1 is always the next unused number; with sheets
    // 1 to 3, one of them hidden, the new sheet is 4.
    created->number = pageCount() + 1;
    created->caption = QStringLiteral("TabSheet%1").arg(created->number);
    // A further list copies the design-time list's columns as they are now.
    created->details = std::make_unique<ReportList>(design.details->columns(), true);
    created->totalsText = ReaderTexts::newSheetTotals;
    created->allItemsCaption = QString(ReaderTexts::allItemsCaption).arg(0);
    created->allItemsEnabled = true;
    created->printEnabled = true;
    const int number = created->number;
    m_sheets.push_back(std::move(created));
    m_pageOrder.push_back(number);
    emit sheetCreated(number);
    return number;
}

int Workspace::prepareSheetFor(const QString& path) {
    const int number = sheetForNextFile();
    nameSheetAfter(number, path);
    return number;
}

int Workspace::sheetForNextFile() {
    // The design-time sheet is reused until a statement was read into it, even one without lines.
    if (!(pageCount() == 1 && sheet(1).payDate.isEmpty()))
        createNewTabSheet1();
    return pageCount();
}

void Workspace::nameSheetAfter(int number, const QString& path) {
    // The number must lie in 1..pageCount(); it is not checked here.
    StatementSheet& target = *m_sheets[size_t(number - 1)];
    target.caption = fileNameWithoutExtension(path);
    target.hint = path;
    // A sheet given a new file no longer offers to replace an earlier one.
    target.replaces = 0;
    emit sheetChanged(number);
}

bool Workspace::holdsStatement(const QString& path) const {
    // Hidden sheets have no hint, so a removed statement can be opened again; nor does a failed
    // read hold its file, so it can be read again once mended.
    return std::any_of(m_pageOrder.cbegin(), m_pageOrder.cend(), [&](int number) {
        // The path is compared as an exact string, and only sheets in the tab order are looked at.
        const StatementSheet& held = sheet(number);
        return held.hint == path && !held.payDate.isEmpty();
    });
}

void Workspace::setStatementRead(int number, const QString& payDate) {
    m_sheets[size_t(number - 1)]->payDate = payDate;
    emit statementRead(number);
}

int Workspace::summaryRowOfStatement(int number) const {
    return summaryRowOfPayDate(sheet(number).payDate);
}

int Workspace::summaryRowOfPayDate(QStringView payDate) const {
    // An empty pay date returns -1 without scanning, so a sheet with no statement never matches a
    // summary row whose date cell is empty.
    for (int row = 0; row < m_summary->rows() && !payDate.isEmpty(); ++row) {
        if (m_summary->text(row, SummaryColumns::payDate) == payDate)
            return row;
    }
    return -1;
}

int Workspace::sheetOfSummaryRow(int row) const {
    const QStringView payDate = m_summary->text(row, SummaryColumns::payDate);
    // The first visible sheet in tab order with that date wins; a hidden sheet is skipped, so the
    // row of a removed statement yields 0.
    for (int number : m_pageOrder) {
        const StatementSheet& candidate = sheet(number);
        if (candidate.visible && candidate.payDate == payDate)
            return number;
    }
    return 0;
}

void Workspace::setAllItems(int number, const QString& caption, bool enabled) {
    StatementSheet& target = *m_sheets[size_t(number - 1)];
    target.allItemsCaption = caption;
    target.allItemsEnabled = enabled;
    emit sheetChanged(number);
}

void Workspace::setAllItemsChecked(int number, bool checked) {
    m_sheets[size_t(number - 1)]->allItemsChecked = checked;
    // One recount for all lines, not one per line: the same totals at a linear cost.
    details(number).setAllChecked(checked);
}

void Workspace::setPrintEnabled(int number, bool enabled) {
    m_sheets[size_t(number - 1)]->printEnabled = enabled;
    emit sheetChanged(number);
}

void Workspace::setTotalsText(int number, const QString& text) {
    m_sheets[size_t(number - 1)]->totalsText = text;
    emit sheetChanged(number);
}

void Workspace::setReplaces(int number, int shown) {
    m_sheets[size_t(number - 1)]->replaces = shown;
    emit sheetChanged(number);
}

std::vector<int> Workspace::visibleSheets() const {
    std::vector<int> visible;
    for (int number : m_pageOrder) {
        if (sheet(number).visible)
            visible.push_back(number);
    }
    return visible;
}

void Workspace::setPageOrder(std::vector<int> order) {
    // The order is taken as given, with no check that it holds each sheet number once.
    m_pageOrder = std::move(order);
    emit pageOrderChanged();
}

void Workspace::removeSheet(int number) {
    StatementSheet& removed = *m_sheets[size_t(number - 1)];
    removed.hint.clear();
    removed.visible = false;
    removed.replaces = 0;
    emit sheetChanged(number);
    // A refused file can no longer replace the statement taken off.
    for (const auto& other : m_sheets) {
        if (other->replaces == number)
            setReplaces(other->number, 0);
    }
}

void Workspace::setOptions(const DisplayOptions& options) {
    m_options = options;
    // Columns are aligned before optionsChanged, so listeners already see the new alignment.
    alignMerchantColumns();
    emit optionsChanged();
}

void Workspace::alignMerchantColumns() {
    // Hidden sheets are aligned as well, so a list keeps the option however it was reached.
    for (const auto& sheet : m_sheets)
        sheet->details->setAlignment(DetailColumns::merchant,
                                     m_options.rbAlLeft1 ? Qt::AlignLeft : Qt::AlignHCenter);
}

QString fileNamePart(const QString& path) {
    // With no '/' lastIndexOf gives -1, so the whole path is returned; a backslash is not taken as
    // a separator.
    return path.sliced(path.lastIndexOf(u'/') + 1);
}

QString fileNameWithoutExtension(const QString& path) {
    const QString name = fileNamePart(path);
    // Only the last dot counts: "a.tar.gz" gives "a.tar", and ".hidden" gives an empty name.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.first(dot);
}
