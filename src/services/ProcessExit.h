#pragma once

// Ends the process at once, without the window's closing steps.
class ProcessExit {
public:
    virtual ~ProcessExit() = default;
    virtual void exitNow(int code) = 0;
};
