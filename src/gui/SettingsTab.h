#pragma once

#include <QObject>

#include <memory>

class Dialogs;
class QAbstractButton;
class QPushButton;
class ViewCommands;
class Workspace;
struct DisplayOptions;
struct SettingEntry;

namespace Ui {
class SettingsTab;
}

// The settings tab "設定": the options' controls, bound to the workspace's options by the
// settings table; the style list, which changes the program's look at once; the shortcut
// buttons; and the options placed in proportion to their boxes whenever the tab is resized.
class SettingsTab : public QObject {
    Q_OBJECT
public:
    // Fills the page tsFile1 with the tab's controls.
    SettingsTab(QWidget* tsFile1, Workspace& workspace, ViewCommands& commands, Dialogs& dialogs);
    ~SettingsTab() override;

    // Options read from the settings, set in the table's order as clicks on the controls would
    // set them. The look is chosen in the style list but not applied.
    void restore(const DisplayOptions& options);

    // The four launcher buttons, "「送る」" to "スタートアップ".
    QList<QPushButton*> shortcutButtons() const;

    void ListBox1Click();
    void rbAlLeft1Click();
    void rbAtTop1Click();
    void GridPanel2Resize();

private:
    void bindOptions();
    void optionClicked(const SettingEntry& entry);
    void showOptions();
    QAbstractButton* control(const char* name) const;

    std::unique_ptr<Ui::SettingsTab> ui;
    QWidget* m_page;
    Workspace& m_workspace;
    ViewCommands& m_commands;
    Dialogs& m_dialogs;
};
