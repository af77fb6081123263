#pragma once

#include <QString>

// The screen as the version dialog describes it.
struct ScreenFacts {
    int width = 0;
    int height = 0;
    int dpi = 96;
};

// The percentage a dpi scales the standard 96 by, rounded: 120 gives 125.
int screenScale(int dpi);
// The version dialog's text, its lines each ended by CR LF; the clock text ends it.
QString versionText(const QString& programPath, const ScreenFacts& screen,
                    const QString& clockText);
