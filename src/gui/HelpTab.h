#pragma once

#include <QObject>

class Clock;
class Dialogs;
class Environment;
class QWidget;
class Shell;

// The "ヘルプ" tab: the group "サポート情報" with its five buttons, half the tab wide.
class HelpTab : public QObject {
public:
    HelpTab(QWidget* tab, Dialogs& dialogs, Shell& shell, Environment& environment, Clock& clock);

    void ButtonGroup2Items0Click();
    void ButtonGroup2Items1Click();
    void ButtonGroup2Items2Click();
    void ButtonGroup2Items3Click();
    void ButtonGroup2Items4Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tsHelp1Resize();

    QWidget* m_tab;
    QWidget* m_group;
    Dialogs& m_dialogs;
    Shell& m_shell;
    Environment& m_environment;
    Clock& m_clock;
};
