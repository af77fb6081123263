/*
 * Answers the clock and the machine and account facts from Qt and the system's user database.
 */
#include "platform/linux/SystemServices.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

QString LinuxEnvironment::tempFolder() const {
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
}

QString LinuxEnvironment::programPath() const {
    return QCoreApplication::applicationFilePath();
}

QString LinuxEnvironment::computerName() const {
    // The host name as Qt reports it.
    return QSysInfo::machineHostName();
}

QString LinuxEnvironment::userName() const {
    // The account itself, not what the environment claims.
    const passwd* account = getpwuid(geteuid());
    // With no entry for the effective user id, the name is empty rather than an error.
    return account ? QString::fromLocal8Bit(account->pw_name) : QString();
}
