/*
 * Builds the library tab: a problem label, a table over the LibraryList model, six buttons and a
 * keep switch, all wired in the constructor. LibraryKeeper pushes its changes in through signals.
 * New months reset the model and re-enable the buttons, the keep setting is mirrored into the
 * check box without feeding back, and problems appear in the label. Commands act on the selected
 * rows through each row's StoredMonth key or path, and fetched bytes and statements arrive through
 * callbacks bound to this tab. Deletions are confirmed by a dialog first, and deleting selected
 * rows also records an undo step.
 */
#include "gui/LibraryTab.h"

#include "core/opening/OpenBatch.h"
#include "core/reports/ExportDocument.h"
#include "core/reports/ExportTexts.h"
#include "core/sheets/UndoSteps.h"
#include "core/text/NumberText.h"
#include "gui/ExportCommand.h"
#include "library/LibraryExport.h"
#include "library/LibraryKeeper.h"
#include "library/LibraryTexts.h"
#include "services/Dialogs.h"
#include "services/Shell.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

LibraryTab::LibraryTab(LibraryKeeper& keeper, OpenBatch& batch, UndoSteps& undo, Dialogs& dialogs,
                       Shell& shell, QWidget* parent)
    : QWidget(parent), m_keeper(keeper), m_batch(batch), m_undo(undo), m_dialogs(dialogs),
      m_shell(shell) {
    setObjectName(QStringLiteral("tsLibrary1"));
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("lbLibraryProblem1"));
    // Plain text, so a problem message with markup-like characters is shown as written.
    m_problem->setTextFormat(Qt::PlainText);
    m_problem->setWordWrap(true);
    m_problem->hide();

    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("lvLibrary1"));
    m_list->setModel(&m_months);
    m_list->setAccessibleName(LibraryTexts::listName);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->verticalHeader()->hide();
    // Rows six pixels taller than the font's line height.
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 6);
    // Every column as wide as its texts but the path's, which takes the rest and loses its
    // middle when short of room (the tooltip has it whole).
    m_list->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Set after the blanket mode, so it overrides that mode for the path column only.
    m_list->horizontalHeader()->setSectionResizeMode(LibraryList::path, QHeaderView::Stretch);
    m_list->setTextElideMode(Qt::ElideMiddle);
    m_list->setWordWrap(false);
    // A double-click or Return opens, Delete deletes.
    connect(m_list, &QTableView::activated, this, &LibraryTab::openSelected);
    // Scoped to the list and its children, so Delete elsewhere in the window does not forget
    // statements.
    auto* forgetKey = new QShortcut(QKeySequence::Delete, m_list, nullptr, nullptr,
                                    Qt::WidgetWithChildrenShortcut);
    connect(forgetKey, &QShortcut::activated, this, &LibraryTab::forgetSelected);

    m_open = new QPushButton(LibraryTexts::openButton, this);
    m_folder = new QPushButton(LibraryTexts::openFolderButton, this);
    m_forget = new QPushButton(LibraryTexts::forgetButton, this);
    m_forgetAll = new QPushButton(LibraryTexts::forgetAllButton, this);
    m_export = new QPushButton(ExportTexts::menuItem, this);
    m_current = new QPushButton(LibraryTexts::makeCurrentButton, this);
    m_current->setObjectName(QStringLiteral("btnLibraryCurrent1"));
    m_current->setToolTip(LibraryTexts::makeCurrentTip);
    m_keep = new QCheckBox(LibraryTexts::keepStatements, this);
    m_open->setObjectName(QStringLiteral("btnLibraryOpen1"));
    m_folder->setObjectName(QStringLiteral("btnLibraryFolder1"));
    m_forget->setObjectName(QStringLiteral("btnLibraryForget1"));
    m_forgetAll->setObjectName(QStringLiteral("btnLibraryForgetAll1"));
    m_export->setObjectName(QStringLiteral("btnLibraryExport1"));
    m_export->setToolTip(ExportTexts::historyTip);
    m_keep->setObjectName(QStringLiteral("cbKeepLibrary1"));
    // Starts from the keeper's setting; later changes arrive through keepsStatementsChanged.
    m_keep->setChecked(keeper.keepsStatements());
    m_open->setToolTip(LibraryTexts::openTip);
    m_forget->setToolTip(LibraryTexts::forgetTip);
    connect(m_open, &QPushButton::clicked, this, &LibraryTab::openSelected);
    connect(m_folder, &QPushButton::clicked, this, &LibraryTab::showSelectedInFolder);
    connect(m_forget, &QPushButton::clicked, this, &LibraryTab::forgetSelected);
    connect(m_forgetAll, &QPushButton::clicked, this, &LibraryTab::forgetAll);
    connect(m_export, &QPushButton::clicked, this, &LibraryTab::exportSelected);
    connect(m_current, &QPushButton::clicked, this, &LibraryTab::makeSelectedCurrent);
    connect(m_keep, &QCheckBox::toggled, this, &LibraryTab::keepingToggled);

    // Two buttons a line, so that a small window shows every caption whole.
    auto* buttons = new QGridLayout;
    buttons->addWidget(m_open, 0, 0);
    buttons->addWidget(m_folder, 0, 1);
    buttons->addWidget(m_forget, 1, 0);
    buttons->addWidget(m_forgetAll, 1, 1);
    buttons->addWidget(m_export, 0, 2);
    buttons->addWidget(m_current, 1, 2);
    // Column 3 is an empty stretch that pushes the keep switch to the right edge.
    buttons->setColumnStretch(3, 1);
    buttons->addWidget(m_keep, 1, 4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_problem);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(&keeper, &LibraryKeeper::monthsChanged, this,
            [this](const std::vector<StoredMonth>& months) {
                // The model is replaced first so that followSelection judges the new rows.
                m_months.setMonths(months);
                followSelection();
            });
    connect(&keeper, &LibraryKeeper::keepsStatementsChanged, this, [this](bool keep) {
        // Blocked so that mirroring the keeper's value does not run keepingToggled and ask about
        // deleting again.
        const QSignalBlocker quiet(m_keep);
        m_keep->setChecked(keep);
    });
    connect(&keeper, &LibraryKeeper::problem, this, &LibraryTab::showProblem);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LibraryTab::followSelection);
    // Sets the buttons for the starting, empty selection before any signal arrives.
    followSelection();
}

std::vector<int> LibraryTab::selectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : m_list->selectionModel()->selectedRows())
        rows.push_back(index.row());
    // Sorted ascending, so commands and questions take the rows from top to bottom whatever order
    // they were selected in.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void LibraryTab::followSelection() {
    const std::vector<int> rows = selectedRows();
    const bool any = !rows.empty();
    m_open->setEnabled(any);
    // Show-in-folder needs exactly one row whose file still exists, and make-current needs exactly
    // one row marked replaced. Forget-all depends only on the list having rows, not on the
    // selection.
    m_folder->setEnabled(rows.size() == 1 && !m_months.fileGone(rows.front()));
    m_forget->setEnabled(any);
    m_export->setEnabled(any);
    m_current->setEnabled(rows.size() == 1 && m_months.month(rows.front()).replaced);
    m_forgetAll->setEnabled(m_months.rowCount() > 0);
}

void LibraryTab::openSelected() {
    const std::vector<int> rows = selectedRows();
    if (rows.empty())
        return;
    // Emitted before any fetch, so the statements tab comes up even if every stored copy turns out
    // empty.
    emit opening();
    // The stored bytes are the file's as it was read: an unchanged file shows the same.
    for (const int row : rows) {
        const StoredMonth& month = m_months.month(row);
        // The path is captured by value because the callback may outlive this loop and the month
        // reference; an empty result is skipped silently.
        m_keeper.fetchBytes(month.key, this, [this, path = month.path](QByteArray stored) {
            if (!stored.isEmpty())
                m_batch.openStored(path, std::move(stored));
        });
    }
}

void LibraryTab::exportSelected() {
    std::vector<QByteArray> keys;
    for (const int row : selectedRows())
        keys.push_back(m_months.month(row).key);
    if (keys.empty())
        return;
    // Keys are collected in row order; the callback turns the stored statements into export ones
    // and passes a null keyOf to writeExport.
    m_keeper.fetchStatements(
        this,
        [this](std::vector<StoredStatement> statements) {
            const StoredExport stored = exportStatementsOf(std::move(statements));
            writeExport(stored.statements, nullptr, m_dialogs, m_keeper,
                        [this](const QString& text) { emit told(text); });
        },
        std::move(keys));
}

void LibraryTab::makeSelectedCurrent() {
    const std::vector<int> rows = selectedRows();
    // Several selected rows do nothing here; only a single one is made current.
    if (rows.size() == 1)
        m_keeper.makeCurrent(m_months.month(rows.front()).key);
}

void LibraryTab::showSelectedInFolder() {
    const std::vector<int> rows = selectedRows();
    if (rows.size() == 1)
        m_shell.ShowInFolder(m_months.month(rows.front()).path);
}

QString LibraryTab::deletionQuestion(const QString& text, const std::vector<int>& rows) const {
    qint64 ticked = 0;
    for (const int row : rows)
        ticked += m_months.month(row).ticked;
    // %1 is the month count and %2 the summed ticks, both digit-grouped: three rows with 4, 0 and
    // 10 ticks give 3 and 14.
    return text.arg(groupedNumber(qint64(rows.size())), groupedNumber(ticked));
}

std::vector<int> LibraryTab::allRows() const {
    // Holds 0 to rowCount-1, and is empty when the list has no rows.
    std::vector<int> rows(size_t(m_months.rowCount()));
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

void LibraryTab::forgetSelected() {
    const std::vector<int> rows = selectedRows();
    // The question is asked before anything is removed; an empty selection or a refusal leaves the
    // library unchanged.
    if (rows.empty() ||
        !m_dialogs.askBeforeDeleting(deletionQuestion(LibraryTexts::askForget, rows)))
        return;
    std::vector<QByteArray> keys;
    for (const int row : rows)
        keys.push_back(m_months.month(row).key);
    // Kept until the window closes, so that the deletion can be taken back.
    auto kept = std::make_shared<std::vector<StoredRecord>>();
    m_keeper.forget(keys, kept);
    // A local reference, so the steps capture the keeper itself rather than this tab.
    LibraryKeeper& keeper = m_keeper;
    m_undo.record({[&keeper, kept] {
                       keeper.restore(kept);
                       return true;
                   },
                   [&keeper, keys, kept] {
                       keeper.forget(keys, kept);
                       return true;
                   }});
}

void LibraryTab::forgetAll() {
    if (m_months.rowCount() > 0 &&
        m_dialogs.askBeforeDeleting(deletionQuestion(LibraryTexts::askForgetAll, allRows())))
        m_keeper.forgetAll();
}

void LibraryTab::keepingToggled(bool keep) {
    // The second argument is true only when keeping is switched off, the library has rows and the
    // user confirms. Switching on, or an empty library, asks no question.
    m_keeper.setKeepsStatements(keep, !keep && m_months.rowCount() > 0 &&
                                          m_dialogs.askBeforeDeleting(deletionQuestion(
                                              LibraryTexts::askForgetOnStop, allRows())));
}

void LibraryTab::showProblem(const QString& message) {
    // Nothing in this tab hides the label again once it is shown.
    m_problem->setText(message);
    m_problem->show();
}
