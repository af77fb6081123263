#pragma once

#include "core/text/Result.h"

#include <QString>

class Clock;
class Dialogs;
class Environment;
class Shell;
class ViewState;

// The four launcher buttons of the settings tab: each creates a launcher of the program in its
// folder, or updates or deletes the one already there.
enum class LauncherPlace { SendTo, Desktop, StartMenu, Startup };

class ShortcutRegistration {
public:
    ShortcutRegistration(ViewState& view, Dialogs& dialogs, Shell& shell, Environment& environment,
                         Clock& clock);

    void RegisterShortcut(LauncherPlace place);
    // The launcher handled last.
    const QString& ShortCut1() const { return m_shortCut1; }

private:
    // Writes the launcher in one piece; failureText words why the disk would not take it.
    Result<void> writeLauncher(LauncherPlace place, const QString& failureText) const;
    void askToOpenFolder(const QString& folderName);

    ViewState& m_view;
    Dialogs& m_dialogs;
    Shell& m_shell;
    Environment& m_environment;
    Clock& m_clock;
    QString m_shortCut1;
};
