#pragma once

#include <QList>
#include <QRect>

// The nine values of the window's placement. The rectangle is the window's normal (not
// maximized) geometry relative to the work area's corner, its right and bottom edges just
// outside it; the flags, show command and maximized position are kept as they were read.
struct WindowPlacement {
    enum State { Normal = 0, Minimized = 1, Maximized = 2 };

    int flags = 0;
    int showCmd = 1;
    int maxX = -1;
    int maxY = -1;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int state = Normal;

    // The normal geometry on the screens as they are now. A rectangle without size, larger than
    // the largest screen or with its title bar on no screen gives way to the middle three fifths
    // of the work area.
    QRect screenGeometry(const QRect& workArea, const QList<QRect>& screens) const;
    // The normal geometry as it is to be stored.
    void setScreenGeometry(const QRect& geometry, const QRect& workArea);
};
