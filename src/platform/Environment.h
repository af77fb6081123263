#pragma once

#include <QString>

// Facts about where the program runs.
class Environment {
public:
    virtual ~Environment() = default;
    virtual QString tempFolder() const = 0;
    virtual QString programPath() const = 0;
};
