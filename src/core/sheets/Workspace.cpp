#include "core/sheets/Workspace.h"

#include "core/statement/ReaderTexts.h"
#include "core/sheets/ColumnWidthFit.h"

#include <algorithm>

namespace {

QList<ReportColumn> summaryColumns() {
    return {
        {QStringLiteral("今回のお支払日"), Qt::AlignLeft, 166},
        {QStringLiteral("今回のお支払金額合計(￥)"), Qt::AlignRight, 163},
        {ReaderTexts::countCaption, Qt::AlignRight, 50},
        {QStringLiteral("うち国内ご利用金額合計(￥)"), Qt::AlignRight, 160},
        {QStringLiteral("うち海外ご利用金額合計(￥)"), Qt::AlignRight, 163},
    };
}

QList<ReportColumn> detailColumns() {
    const auto automatic = [](const char16_t* caption, Qt::Alignment alignment) {
        return ReportColumn{QString::fromUtf16(caption), alignment, 50, true};
    };
    return {
        {QStringLiteral("利用者"), Qt::AlignLeft, 50},
        automatic(u"カテゴリ", Qt::AlignLeft),
        automatic(u"利用日", Qt::AlignHCenter),
        automatic(u"利用先", Qt::AlignLeft),
        automatic(u"利用金額", Qt::AlignRight),
        automatic(u"支払区分", Qt::AlignHCenter),
        automatic(u"今回回数", Qt::AlignHCenter),
        automatic(u"訂正サイン", Qt::AlignHCenter),
        automatic(u"支払金額", Qt::AlignRight),
        automatic(u"国内海外", Qt::AlignHCenter),
        automatic(u"摘要", Qt::AlignLeft),
        automatic(u"備考", Qt::AlignHCenter),
    };
}

} // namespace

Workspace::Workspace(QObject* parent)
    : QObject(parent), m_summary(std::make_unique<ReportList>(summaryColumns(), false)) {
    auto design = std::make_unique<StatementSheet>();
    design->number = 1;
    design->caption = ReaderTexts::designSheetCaption;
    design->allItemsCaption = ReaderTexts::designAllItemsCaption;
    design->details = std::make_unique<ReportList>(detailColumns(), true);
    m_sheets.push_back(std::move(design));
    m_pageOrder.push_back(1);
    m_activeSheet = 1;

    const auto recount = [this] { refreshSummaryCountCaption(); };
    connect(m_summary.get(), &QAbstractItemModel::rowsInserted, this, recount);
    connect(m_summary.get(), &QAbstractItemModel::rowsRemoved, this, recount);
    connect(m_summary.get(), &QAbstractItemModel::dataChanged, this, recount);
}

Workspace::~Workspace() = default;

void Workspace::refreshSummaryCountCaption() {
    m_summary->setCaption(0, ReaderTexts::summaryCountHeader.arg(m_summary->rows()));
}

void Workspace::setActiveSheet(int number) {
    if (number == m_activeSheet)
        return;
    m_activeSheet = number;
    emit activeSheetChanged(number);
}

int Workspace::createNewTabSheet1() {
    const StatementSheet& design = sheet(1);
    auto created = std::make_unique<StatementSheet>();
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
    setActiveSheet(number);
    return number;
}

int Workspace::prepareSheetFor(const QString& path) {
    if (!(pageCount() == 1 && sheet(1).details->rows() == 0))
        createNewTabSheet1();
    const int number = pageCount();
    StatementSheet& target = sheet(number);
    // The design-time sheet may be reused after its statement was removed: show it again.
    target.visible = true;
    setActiveSheet(number);
    target.caption = fileNameWithoutExtension(path);
    target.hint = path;
    emit sheetChanged(number);
    return number;
}

void Workspace::setAllItems(int number, const QString& caption, bool enabled) {
    StatementSheet& target = sheet(number);
    target.allItemsCaption = caption;
    target.allItemsEnabled = enabled;
    emit sheetChanged(number);
}

void Workspace::setPrintEnabled(int number, bool enabled) {
    sheet(number).printEnabled = enabled;
    emit sheetChanged(number);
}

void Workspace::setTotalsText(int number, const QString& text) {
    sheet(number).totalsText = text;
    emit sheetChanged(number);
}

void Workspace::setStatusText(const QString& text) {
    m_statusText = text;
    emit statusTextChanged(text);
}

void Workspace::setSelectedSummaryRow(int row) {
    m_selectedSummaryRow = row;
    emit summarySelectionChanged(row);
}

void Workspace::selectLastSummaryRowOfMany() {
    if (m_summary->rows() >= 2)
        setSelectedSummaryRow(m_summary->rows() - 1);
}

void Workspace::setBusy(bool busy) {
    emit busyChanged(busy);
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
    m_pageOrder = std::move(order);
}

void Workspace::hideSheet(int number) {
    const std::vector<int> before = visibleSheets();
    const auto place = std::find(before.begin(), before.end(), number) - before.begin();
    sheet(number).visible = false;
    emit sheetChanged(number);
    const std::vector<int> after = visibleSheets();
    if (after.empty())
        setActiveSheet(0);
    else
        setActiveSheet(after[size_t(std::min<qsizetype>(place, qsizetype(after.size()) - 1))]);
}

void Workspace::alignMerchantColumns() {
    constexpr int merchantColumn = 3;
    for (const auto& sheet : m_sheets)
        sheet->details->setAlignment(merchantColumn,
                                     options.rbAlLeft1 ? Qt::AlignLeft : Qt::AlignHCenter);
}

void Workspace::adjustColumnWidths() {
    if (!m_textMeasure)
        return;
    if (popupOnSummary)
        fitSummaryColumns(*m_summary, *m_textMeasure);
    else if (m_activeSheet > 0)
        fitDetailColumns(*sheet(m_activeSheet).details, *m_textMeasure);
}

QString fileNamePart(const QString& path) {
    return path.sliced(path.lastIndexOf(u'/') + 1);
}

QString fileNameWithoutExtension(const QString& path) {
    const QString name = fileNamePart(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.first(dot);
}
