#pragma once

#include "core/settings/SettingsSave.h"
#include "core/sheets/DisplayOptions.h"

#include <QByteArray>

#include <functional>

struct CloseDecision {
    bool close = false;
    SettingsSave save = SettingsSave::ProgramOnly;
};

// Whether the window may close. The user is asked only when the option says so and the session
// is not ending; the session flag is cleared once seen.
CloseDecision decideClose(bool& queryEndSession, const DisplayOptions& options,
                          const std::function<bool()>& userAgrees);

// The page's contents with every character of each line replaced by "?", in the page's own
// encoding, so that what it showed does not linger should deleting it fail.
QByteArray wipedPage(const QByteArray& bytes);
