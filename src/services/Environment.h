#pragma once

#include <QString>

// Facts about where the program runs.
class Environment {
public:
    virtual ~Environment() = default;
    virtual QString tempFolder() const = 0;
    virtual QString programPath() const = 0;
    virtual QString computerName() const = 0;
    // The name of the account the program runs as.
    virtual QString userName() const = 0;
};
