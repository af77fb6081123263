#pragma once

#include "services/Dialogs.h"
#include "services/Shell.h"

#include <QObject>

#include <chrono>
#include <functional>

// The desktop's shell through the freedesktop services: xdg-open, the file manager on the session
// bus and the XDG trash. Failures are told to the user through the dialogs given.
class LinuxShell : public QObject, public Shell {
    Q_OBJECT
public:
    explicit LinuxShell(Dialogs& dialogs, QObject* parent = nullptr);
    ~LinuxShell() override;

    QString GetSpecialFolder(int csidl) override;
    void ShellOpen(const QString& target) override;
    void ShellOpenBy(const QString& program, const QString& parameters) override;
    void ShowFileProperties(const QString& path) override;
    QString GetShortcutTarget(const QString& path) override;
    bool DeleteToRecycleBin(const QString& path) override;
    void ShowInFolder(const QString& path) override;
    void LauncherChanged(const QString& path) override;
    void PinDefaultApplication(const QString& mimeType, const QString& launcher) override;

    // How long the file manager may take to answer before our own properties dialog shows.
    void setFileManagerTimeout(std::chrono::milliseconds timeout) {
        m_fileManagerTimeout = timeout;
    }

private:
    // A folder only the user may enter, made when first needed and removed with the shell;
    // empty when it could not be made.
    QString privateFolder();
    void showOwnProperties(const QString& path);
    // Calls a FileManager1 method on the file; otherwise runs when no file manager answers.
    void askFileManager(const QString& method, const QString& path,
                        std::function<void()> otherwise);

    Dialogs& m_dialogs;
    std::chrono::milliseconds m_fileManagerTimeout{5000};
    QString m_privateFolder;
};
