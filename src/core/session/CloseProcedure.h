#pragma once

#include "core/sheets/DisplayOptions.h"

#include <QString>

#include <functional>

// What closing the window saves of the settings.
enum class SettingsSave {
    ProgramOnly, // the program section alone; the state sections are dropped
    Full,
};

struct CloseDecision {
    bool close = false;
    SettingsSave save = SettingsSave::ProgramOnly;
};

// Whether the window may close. The user is asked only when the option says so and the session
// is not ending; the session flag is cleared once seen.
CloseDecision decideClose(bool& queryEndSession, const DisplayOptions& options,
                          const std::function<bool()>& userAgrees);

// Replaces every character of each line of the page with "?", in the page's own encoding.
void wipeFile(const QString& path);
// Overwrites every character of the page with "?" and deletes it, so its contents do not linger
// should the deletion fail. A missing file is skipped; errors are ignored.
void wipeAndDelete(const QString& path);
void deleteQuietly(const QString& path);
