#include "linux/SystemServices.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

QString LinuxEnvironment::tempFolder() const {
    // Qt answers nothing for a temporary folder that does not exist; the name it was given is
    // kept, so that the failure to use it can say which folder it is.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (!folder.isEmpty())
        return folder;
    const QString named = qEnvironmentVariable("TMPDIR");
    return named.isEmpty() ? QStringLiteral("/tmp") : named;
}

QString LinuxEnvironment::programPath() const {
    return QCoreApplication::applicationFilePath();
}

QString LinuxEnvironment::computerName() const {
    return QSysInfo::machineHostName();
}

QString LinuxEnvironment::userName() const {
    // The account itself, not what the environment claims.
    const passwd* account = getpwuid(geteuid());
    return account ? QString::fromLocal8Bit(account->pw_name) : QString();
}
