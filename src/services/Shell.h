#pragma once

#include <QString>

#include <exception>

// Special folders, by the numbers the settings and shortcuts know them by.
namespace Csidl {
constexpr int desktop = 0x0000;
constexpr int programs = 0x0002;
constexpr int startup = 0x0007;
constexpr int sendTo = 0x0009;
constexpr int appData = 0x001a;
} // namespace Csidl

// A special folder that does not exist; the text is what the user is shown.
class ShellError : public std::exception {
public:
    explicit ShellError(QString text) : m_text(std::move(text)) {}
    const QString& text() const { return m_text; }
    const char* what() const noexcept override { return "shell request failed"; }

private:
    QString m_text;
};

// The desktop's shell: opening things, showing properties, following shortcuts, the trash.
// The routines that fail in front of the user tell the user themselves and return normally.
class Shell {
public:
    virtual ~Shell() = default;

    // The folder's path ending in "/", or empty when it has none; throws ShellError for a
    // folder this desktop does not know.
    virtual QString GetSpecialFolder(int csidl) = 0;
    // Opens a file, folder, program or address with what the desktop associates with it.
    virtual void ShellOpen(const QString& target) = 0;
    // Starts a program with parameters.
    virtual void ShellOpenBy(const QString& program, const QString& parameters) = 0;
    virtual void ShowFileProperties(const QString& path) = 0;
    // The file a shortcut (a symbolic link, a .desktop link or a Windows .lnk file) points to;
    // any other path comes back unchanged.
    virtual QString GetShortcutTarget(const QString& path) = 0;
    // Moves the file to the trash; true when it is gone or there was nothing to delete.
    virtual bool DeleteToRecycleBin(const QString& path) = 0;
    // Opens the file manager on the file's folder with the file selected.
    virtual void ShowInFolder(const QString& path) = 0;
    // A launcher of the program was written or removed: the desktop's own bookkeeping (menus
    // and "Open With" lists, trust of launchers on the desktop).
    virtual void LauncherChanged(const QString& path) = 0;
    // Makes the program that opens files of the type now their default in the user's own
    // choices, so that the launcher about to be written for the type is only offered beside it.
    virtual void PinDefaultApplication(const QString& mimeType, const QString& launcher) = 0;
};
