/*
 * Fills and drives the settings page: it sets the form's texts, sizes the look list, ties each
 * option control to its setting and shows the workspace's options on the controls. Each schema
 * entry with a flag names a button, and optionally a partner button in otherChoice; clicks go
 * through m_commands.setOption, while Workspace::optionsChanged sets the controls again through
 * showOptions with their signals blocked. Choosing a look applies it by name and stores its row as
 * styleIndex. GridPanel2's option controls are placed by hand in their boxes each time it is
 * resized.
 */
#include "gui/SettingsTab.h"

#include "ui_SettingsTab.h"

#include "core/settings/SettingsSchema.h"
#include "core/sheets/ViewCommands.h"
#include "core/sheets/Workspace.h"
#include "core/shortcut/ShortcutTexts.h"
#include "core/text/AccessTexts.h"
#include "core/text/AppTexts.h"
#include "gui/AppStyle.h"
#include "gui/ResizeHook.h"
#include "services/Dialogs.h"

#include <QListWidget>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>

namespace {

// The least height of a look list line in pixels; a taller font raises it.
constexpr int designItemHeight = 15;

// Where an option stands in its box: at (width div leftDivisor) x leftTimes from the left and
// (height div 3) x row from the top.
struct OptionPlace {
    const char* control;
    int leftDivisor;
    int leftTimes;
    int row;
};

// For example, cbGridLine1 in a box 300 wide and 60 high goes to x = 300 / 10 * 5 = 150 and y = 60
// / 3 * 1 = 20.
constexpr OptionPlace optionPlaces[] = {
    {"rbAlLeft1", 5, 1, 1},     {"rbalCenter1", 5, 1, 2},   {"rbAtTop1", 5, 1, 1},
    {"rbAtBottom1", 5, 1, 2},   {"cbAlterItem1", 10, 1, 1}, {"cbAlterColumn1", 10, 1, 2},
    {"cbGridLine1", 10, 5, 1},  {"cbZentoHan1", 5, 1, 1},   {"cbCloseQuery1", 5, 1, 1},
    {"cbSaveStatus1", 5, 1, 2},
};

} // namespace

SettingsTab::SettingsTab(QWidget* tsFile1, Workspace& workspace, ViewCommands& commands,
                         Dialogs& dialogs)
    : QObject(tsFile1), ui(std::make_unique<Ui::SettingsTab>()), m_page(tsFile1),
      m_workspace(workspace), m_commands(commands), m_dialogs(dialogs) {
    // The form's widgets are built onto the page widget, so control() can find them by name under
    // m_page.
    ui->setupUi(tsFile1);
    ui->GroupBox4->setTitle(AppTexts::shortcutGroup);
    ui->ButtonGroup1->addButtons({ShortcutTexts::sendToButton, ShortcutTexts::desktopButton,
                                  ShortcutTexts::startMenuButton, ShortcutTexts::startupButton});
    ui->GroupBox5->setTitle(AppTexts::styleGroup);
    ui->ListBox1->addItems(AppTexts::styleNames);
    ui->ListBox1->setAccessibleName(AccessTexts::styleListName);
    ui->GridScroll1->setAccessibleName(AppTexts::settingsTab);
    ui->GridScroll1->viewport()->setAccessibleName(AppTexts::settingsTab);
    // The list shows the box's background, and its lines are as high as the font needs.
    ui->ListBox1->viewport()->setAutoFillBackground(false);
    const int itemHeight = std::max(designItemHeight, ui->ListBox1->fontMetrics().height());
    for (int row = 0; row < ui->ListBox1->count(); ++row)
        ui->ListBox1->item(row)->setSizeHint(QSize(0, itemHeight));
    // The look's names whole: a small window scrolls rather than cut them.
    int widest = 0;
    for (const QString& name : AppTexts::styleNames)
        widest = std::max(widest, ui->ListBox1->fontMetrics().horizontalAdvance(name));
    // An item's text keeps the focus frame's margin and one pixel on each side.
    const int textMargin = ui->ListBox1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    // The widest name plus, on each side, the list's frame and the text margin.
    ui->ListBox1->setMinimumWidth(widest + 2 * (ui->ListBox1->frameWidth() + textMargin));
    ui->GroupBox6->setTitle(AppTexts::alignmentGroup);
    ui->rbAlLeft1->setText(AppTexts::alignLeft);
    ui->rbalCenter1->setText(AppTexts::alignCentre);
    ui->GroupBox2->setTitle(AppTexts::sheetTabGroup);
    ui->rbAtTop1->setText(AppTexts::tabsAtTop);
    ui->rbAtBottom1->setText(AppTexts::tabsAtBottom);
    ui->GroupBox7->setTitle(AppTexts::backgroundGroup);
    ui->cbAlterItem1->setText(AppTexts::rowStripes);
    ui->cbAlterColumn1->setText(AppTexts::columnStripes);
    ui->cbGridLine1->setText(AppTexts::gridLines);
    ui->GroupBox8->setTitle(AppTexts::printGroup);
    ui->cbZentoHan1->setText(AppTexts::halfWidth);
    ui->GroupBox1->setTitle(AppTexts::closeGroup);
    ui->cbCloseQuery1->setText(AppTexts::closeQuery);
    ui->cbSaveStatus1->setText(AppTexts::saveStatus);

    bindOptions();
    connect(ui->ListBox1, &QListWidget::itemSelectionChanged, this, &SettingsTab::ListBox1Click);
    connect(&m_workspace, &Workspace::optionsChanged, this, &SettingsTab::showOptions);
    // Placing depends on the boxes' sizes, so it runs after GridPanel2's layout, on every resize.
    onResize(ui->GridPanel2, [this] { GridPanel2Resize(); });
    // Shows the current options once; later changes arrive through optionsChanged.
    showOptions();
}

SettingsTab::~SettingsTab() = default;

QAbstractButton* SettingsTab::control(const char* name) const {
    // Finds a button by object name anywhere under the page; gives null when no such child exists.
    return m_page->findChild<QAbstractButton*>(QLatin1StringView(name));
}

void SettingsTab::bindOptions() {
    for (const SettingEntry& entry : settingsSchema) {
        if (!entry.flag)
            continue;
        // Both buttons of a pair report through the same entry, and optionClicked reads the first
        // button's state, so a click on the partner sends false.
        const auto clicked = [this, &entry] { optionClicked(entry); };
        connect(control(entry.control), &QAbstractButton::clicked, this, clicked);
        if (entry.otherChoice)
            connect(control(entry.otherChoice), &QAbstractButton::clicked, this, clicked);
    }
}

void SettingsTab::optionClicked(const SettingEntry& entry) {
    m_commands.setOption(entry.flag, control(entry.control)->isChecked());
}

void SettingsTab::showOptions() {
    const DisplayOptions& options = m_workspace.options();
    for (const SettingEntry& entry : settingsSchema) {
        if (!entry.flag)
            continue;
        // flag points to a bool member of DisplayOptions, read from the workspace's current
        // options.
        const bool value = options.*entry.flag;
        // A pair of radio buttons shows false by choosing the other one.
        QAbstractButton* shown =
            control(!value && entry.otherChoice ? entry.otherChoice : entry.control);
        // Signals from the button are blocked while its state is set.
        const QSignalBlocker quiet(shown);
        // True checks the entry's own control; false with a partner checks the partner instead;
        // false without one unchecks the control.
        shown->setChecked(value || shown != control(entry.control));
    }
    const QSignalBlocker quiet(ui->ListBox1);
    // A styleIndex outside the list leaves no look chosen and no current item.
    if (options.styleIndex >= 0 && options.styleIndex < ui->ListBox1->count()) {
        ui->ListBox1->setCurrentRow(options.styleIndex);
    } else {
        ui->ListBox1->clearSelection();
        ui->ListBox1->setCurrentItem(nullptr);
    }
}

void SettingsTab::restore(const DisplayOptions& options) {
    for (const SettingEntry& entry : settingsSchema) {
        // Only flags that differ go through the command path, one setOption each.
        if (entry.flag && m_workspace.options().*entry.flag != options.*entry.flag)
            m_commands.setOption(entry.flag, options.*entry.flag);
    }
    // Read after the setOption calls so the restored flags are kept; styleIndex is then written
    // directly, without applying the look.
    DisplayOptions chosen = m_workspace.options();
    chosen.styleIndex = options.styleIndex;
    m_workspace.setOptions(chosen);
}

QList<QPushButton*> SettingsTab::shortcutButtons() const {
    return ui->ButtonGroup1->buttons();
}

void SettingsTab::ListBox1Click() {
    const QList<QListWidgetItem*> selected = ui->ListBox1->selectedItems();
    if (selected.isEmpty())
        return;
    const QString name = selected.front()->text();
    // A look that fails to apply still has its row stored as styleIndex after the error is shown.
    if (!applyLook(name))
        m_dialogs.showError(AppTexts::styleNotFound.arg(name));
    DisplayOptions options = m_workspace.options();
    options.styleIndex = ui->ListBox1->row(selected.front());
    m_workspace.setOptions(options);
}

void SettingsTab::rbAlLeft1Click() {
    // Passes the button's own schema entry, as a click on it would.
    optionClicked(settingEntry(Setting::LeftJustify1));
}

void SettingsTab::rbAtTop1Click() {
    // Passes the button's own schema entry, as a click on it would.
    optionClicked(settingEntry(Setting::SheetTabAt1));
}

void SettingsTab::GridPanel2Resize() {
    for (const OptionPlace& place : optionPlaces) {
        QAbstractButton* option = control(place.control);
        const QWidget* box = option->parentWidget();
        // Each option takes its natural size first; only its position is set here, from its box's
        // size.
        option->adjustSize();
        option->move(box->width() / place.leftDivisor * place.leftTimes,
                     box->height() / 3 * place.row);
    }
}
