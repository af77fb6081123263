#pragma once

#include <QObject>

class Clock;
class Dialogs;
class Environment;
class QWidget;
class Shell;
class Workspace;

// The "ヘルプ" tab's group "サポート情報": its column of five buttons and their commands.
class HelpTab : public QObject {
public:
    HelpTab(QWidget* group, const Workspace& workspace, Dialogs& dialogs, Shell& shell,
            Environment& environment, Clock& clock);

    void ButtonGroup2Items0Click();
    void ButtonGroup2Items1Click();
    void ButtonGroup2Items2Click();
    void ButtonGroup2Items3Click();
    void ButtonGroup2Items4Click();

private:
    QWidget* m_group;
    const Workspace& m_workspace;
    Dialogs& m_dialogs;
    Shell& m_shell;
    Environment& m_environment;
    Clock& m_clock;
};
