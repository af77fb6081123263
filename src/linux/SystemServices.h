#pragma once

#include "services/Clock.h"
#include "services/Environment.h"

// The clock and the facts about this machine and account, as Linux tells them.
class SystemClock : public Clock {
public:
    QDateTime now() const override;
};

class LinuxEnvironment : public Environment {
public:
    QString tempFolder() const override;
    QString programPath() const override;
    QString computerName() const override;
    QString userName() const override;
};
