/*
 * Lists what the checks found, either over the sheets in the window (m_checks) or over the
 * statements the library stores (m_storedChecks, which libraryChanged feeds). refresh() decides
 * which findings stay open by comparing their names with m_dismissed, passes them to FindingList,
 * and updates the labels, buttons and open count. In the window scope, a finding's sheet number is
 * a workspace sheet. In the library scope, it is a 1-based index into m_stored, which
 * windowSheetOf, statementName and the caption function translate. Calling a finding fine records
 * it by path and, when every key is known, by key in the library, and adds an undo step.
 */
#include "gui/CheckTab.h"

#include "core/analysis/AnalysisTexts.h"
#include "core/checks/CheckKeeper.h"
#include "core/checks/CheckTexts.h"
#include "core/checks/FindingName.h"
#include "core/sheets/UndoSteps.h"
#include "core/sheets/Workspace.h"
#include "library/LibraryKeeper.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

CheckTab::CheckTab(CheckKeeper& checks, LibraryKeeper& library, Workspace& workspace,
                   UndoSteps& undo, QWidget* parent)
    : QWidget(parent), m_checks(checks), m_library(library), m_workspace(workspace), m_undo(undo),
      m_findings([this](int sheet) {
          // In the library scope, sheet numbers count from 1, so sheet 1 is m_stored[0].
          return overLibrary() ? m_stored[size_t(sheet - 1)].caption
                               : m_workspace.sheet(sheet).caption;
      }),
      m_storedChecks(std::make_unique<CheckKeeper>(nullptr)) {
    // Asked for only once the window shows.
    m_storedChecks->start();
    setObjectName(QStringLiteral("tsChecks1"));
    m_scope = new QComboBox(this);
    m_scope->setObjectName(QStringLiteral("cbCheckScope1"));
    // Index 0 is the window's sheets and index 1 the library; overLibrary() tests index 1, so this
    // order must hold.
    m_scope->addItems({AnalysisTexts::allScope, AnalysisTexts::libraryScope});
    m_scope->setAccessibleName(CheckTexts::scopeName);
    auto* offline = new QLabel(CheckTexts::offline, this);
    offline->setTextFormat(Qt::PlainText);
    offline->setWordWrap(true);
    m_empty = new QLabel(CheckTexts::nothingFound, this);
    m_empty->setObjectName(QStringLiteral("lbNoFindings1"));
    m_empty->setTextFormat(Qt::PlainText);

    m_reason = new QLabel(this);
    m_reason->setObjectName(QStringLiteral("lbFindingReason1"));
    m_reason->setTextFormat(Qt::PlainText);
    m_reason->setWordWrap(true);
    m_reason->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_reason->hide();

    m_list = new QTreeView(this);
    m_list->setObjectName(QStringLiteral("tvFindings1"));
    m_list->setModel(&m_findings);
    m_list->setAccessibleName(CheckTexts::listName);
    m_list->setUniformRowHeights(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setTextElideMode(Qt::ElideRight);
    // The reason takes the room left; its tooltip has it whole.
    m_list->header()->setStretchLastSection(false);
    // The amount and line columns keep their contents' width, so the stretched reason column
    // absorbs any change in the window's width.
    m_list->header()->setSectionResizeMode(FindingList::reason, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(FindingList::amount, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(FindingList::lines, QHeaderView::ResizeToContents);

    m_show = new QPushButton(CheckTexts::showLinesButton, this);
    m_dismiss = new QPushButton(CheckTexts::dismissButton, this);
    m_show->setObjectName(QStringLiteral("btnShowFinding1"));
    m_dismiss->setObjectName(QStringLiteral("btnDismissFinding1"));
    m_show->setToolTip(CheckTexts::showLinesTip);
    m_dismiss->setToolTip(CheckTexts::dismissTip);
    // Ctrl+D applies only while the focus is inside this tab.
    auto* dismissKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this, nullptr, nullptr,
                                     Qt::WidgetWithChildrenShortcut);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_scope);
    buttons->addWidget(m_show);
    buttons->addWidget(m_dismiss);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(offline);
    layout->addWidget(m_empty);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_reason);
    layout->addLayout(buttons);

    // Activating a row and the Show button both bring the lines up; a mere change of the current
    // row (below) only selects them.
    connect(m_list, &QTreeView::activated, this, [this] { chooseLines(true); });
    connect(m_show, &QPushButton::clicked, this, [this] { chooseLines(true); });
    connect(m_dismiss, &QPushButton::clicked, this, &CheckTab::dismissSelected);
    connect(dismissKey, &QShortcut::activated, this, &CheckTab::dismissSelected);
    // Each keeper's changes refresh the list only while its own scope is chosen.
    connect(&checks, &CheckKeeper::findingsChanged, this, [this] {
        if (!overLibrary())
            refresh();
    });
    connect(m_storedChecks.get(), &CheckKeeper::findingsChanged, this, [this] {
        // The findings that come back are those of the statements handed over last.
        m_stored = m_storedChecking;
        // m_stored changes only here, so captions, paths and keys stay matched to the findings on
        // show until newer ones arrive.
        if (overLibrary())
            refresh();
    });
    connect(m_scope, &QComboBox::currentIndexChanged, this, &CheckTab::scopeChanged);
    connect(&library, &LibraryKeeper::statementsChanged, this, &CheckTab::libraryChanged);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { chooseLines(false); });
    // A sheet that takes another statement has no key until that one is stored.
    connect(&workspace, &Workspace::statementRead, this,
            [this](int sheet) { m_keyOfSheet.remove(sheet); });
    // With the sheet's key known, a finding on a window sheet can match a dismissal that was
    // recorded by key.
    connect(&library, &LibraryKeeper::keyKnown, this, [this](int sheet, const QByteArray& key) {
        m_keyOfSheet.insert(sheet, key);
        refresh();
    });
    refresh();
}

CheckTab::~CheckTab() = default;

bool CheckTab::overLibrary() const {
    return m_scope->currentIndex() == 1;
}

void CheckTab::scopeChanged() {
    // libraryChanged() starts a fetch only in the library scope; refresh() meanwhile shows the
    // findings already held for the new scope.
    libraryChanged();
    refresh();
}

void CheckTab::libraryChanged() {
    if (!overLibrary())
        return;
    // Statements are pushed in the order they are handed to the checks, so a finding's sheet n is
    // m_storedChecking[n - 1]. The path and key are copied into Stored before the statement is
    // moved.
    m_library.fetchStatements(this, [this](std::vector<StoredStatement> statements) {
        m_storedChecking.clear();
        std::vector<FileStatement> checked;
        for (StoredStatement& statement : statements) {
            m_storedChecking.push_back(
                {statement.path, fileNameWithoutExtension(statement.path), statement.key});
            checked.push_back(std::move(statement));
        }
        m_storedChecks->checkStored(std::move(checked));
    });
}

const std::vector<Finding>& CheckTab::shownFindings() const {
    return overLibrary() ? m_storedChecks->findings() : m_checks.findings();
}

int CheckTab::windowSheetOf(int sheet) const {
    if (!overLibrary())
        return sheet;
    // A stored statement is matched to a visible sheet by comparing its path with the sheet's
    // hint; 0 when no sheet holds that file.
    const QString& path = m_stored[size_t(sheet - 1)].path;
    for (const int shown : m_workspace.visibleSheets()) {
        if (m_workspace.sheet(shown).hint == path)
            return shown;
    }
    return 0;
}

void CheckTab::loadDismissals() {
    m_library.fetchDismissals(this, [this](std::vector<QString> names) {
        for (QString& name : names)
            m_dismissed.insert(std::move(name));
        refresh();
    });
}

QString CheckTab::statementName(int sheet, bool byKey) const {
    if (overLibrary()) {
        const Stored& stored = m_stored[size_t(sheet - 1)];
        // The by-key name uses the key in hex; the by-path name uses the file path.
        return byKey ? QString::fromLatin1(stored.key.toHex()) : stored.path;
    }
    if (byKey)
        return QString::fromLatin1(m_keyOfSheet.value(sheet).toHex());
    return m_workspace.sheet(sheet).hint;
}

bool CheckTab::dismissed(const Finding& finding) const {
    // Called fine before its statements were in the library, or after.
    return m_dismissed.contains(
               findingName(finding, [this](int sheet) { return statementName(sheet, false); })) ||
           m_dismissed.contains(
               findingName(finding, [this](int sheet) { return statementName(sheet, true); }));
}

void CheckTab::refresh() {
    const std::vector<Finding>& findings = shownFindings();
    // Only findings of a kind the user called one of fine need their names made.
    QSet<QString> kinds;
    // The first space-separated word of each recorded name is compared with kindName(), so a
    // finding of any other kind is open without building its two names.
    for (const QString& name : std::as_const(m_dismissed))
        kinds.insert(name.section(u' ', 0, 0));
    // open[i] belongs to findings[i]; FindingList gets both together.
    std::vector<bool> open(findings.size());
    for (size_t i = 0; i < findings.size(); ++i)
        open[i] = !kinds.contains(kindName(findings[i].kind)) || !dismissed(findings[i]);
    m_findings.setFindings(&findings, open);
    // The model groups findings by kind, so every group is expanded to show its rows.
    m_list->expandAll();
    const bool any = m_findings.openCount() > 0;
    m_empty->setVisible(!any);
    m_show->setEnabled(any);
    m_dismiss->setEnabled(any);
    emit openCountChanged(m_findings.openCount());
}

const Finding* CheckTab::selectedFinding() const {
    return m_findings.finding(m_list->currentIndex());
}

void CheckTab::chooseLines(bool bringUp) {
    const Finding* finding = selectedFinding();
    // With no finding selected, the reason is cleared and hidden, and no lines are sent.
    m_reason->setText(finding ? reasonOf(*finding) : QString());
    m_reason->setVisible(finding != nullptr);
    if (!finding)
        return;
    // A statement of the library's finding shows where a sheet holds its file.
    std::vector<FoundLine> lines;
    for (const FoundLine& line : finding->lines) {
        // In the window scope, windowSheetOf() returns the sheet unchanged; in the library scope,
        // lines whose file no sheet shows are dropped.
        if (const int sheet = windowSheetOf(line.sheet))
            lines.push_back({sheet, line.line});
    }
    emit linesChosen(lines, bringUp);
}

void CheckTab::dismissSelected() {
    const Finding* finding = selectedFinding();
    if (!finding)
        return;
    const QString byPath =
        findingName(*finding, [this](int sheet) { return statementName(sheet, false); });
    // The by-path name is always recorded, but only for this session, since it is not passed to
    // the library.
    m_dismissed.insert(byPath);
    // Kept for good when every statement of it is in the library.
    std::vector<QByteArray> keys;
    for (const FoundLine& line : finding->lines) {
        const QByteArray key =
            overLibrary() ? m_stored[size_t(line.sheet - 1)].key : m_keyOfSheet.value(line.sheet);
        // One line without a key means a statement is not in the library: nothing is stored by
        // key, and only the by-path name applies.
        if (key.isEmpty()) {
            keys.clear();
            break;
        }
        // Keys are deduplicated, so two lines on the same statement give one key.
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.push_back(key);
    }
    QString byKey;
    if (!keys.empty()) {
        byKey = findingName(*finding, [this](int sheet) { return statementName(sheet, true); });
        m_dismissed.insert(byKey);
        m_library.dismiss(byKey, keys);
    }
    // Taken back, the finding shows again, and the library forgets it was called fine.
    QPointer<CheckTab> tab(this);
    // QPointer: an undo step run after the tab is gone does nothing and returns false.
    const auto setDismissed = [tab, byPath, byKey, keys](bool dismissed) {
        if (!tab)
            return false;
        // byKey is empty when some key was unknown, and is then skipped here and not sent to the
        // library.
        for (const QString& name : {byPath, byKey}) {
            if (name.isEmpty())
                continue;
            if (dismissed)
                tab->m_dismissed.insert(name);
            else
                tab->m_dismissed.remove(name);
        }
        if (dismissed && !byKey.isEmpty())
            tab->m_library.dismiss(byKey, keys);
        else if (!byKey.isEmpty())
            tab->m_library.undismiss(byKey);
        tab->refresh();
        return true;
    };
    // The first function takes the dismissal back and the second makes it again.
    m_undo.record({[setDismissed] { return setDismissed(false); },
                   [setDismissed] { return setDismissed(true); }});
    const FindingKind kind = finding->kind;
    // The row is read before refresh(), which rebuilds the model and loses the current index.
    const int row = m_list->currentIndex().row();
    refresh();
    // The next finding of its kind takes its place, so that findings can be called fine one
    // after another.
    const QModelIndex group = m_findings.indexOfKind(kind);
    const int left = m_findings.rowCount(group);
    if (group.isValid() && left > 0)
        m_list->setCurrentIndex(m_findings.index(std::min(row, left - 1), 0, group));
}
