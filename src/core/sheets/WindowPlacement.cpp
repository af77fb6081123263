#include "core/sheets/WindowPlacement.h"

#include <algorithm>

QRect WindowPlacement::screenGeometry(const QRect& workArea, const QList<QRect>& screens) const {
    // Far beyond any screen, where a rectangle's edges would no longer fit an int.
    constexpr int farOut = 1 << 24;
    // As much of the top edge as a title bar takes: the user must be able to grab it.
    constexpr int titleBarHeight = 24;
    const auto near = [](int value) { return value > -farOut && value < farOut; };
    if (near(left) && near(top) && near(right) && near(bottom) && right > left && bottom > top) {
        const QRect stored(workArea.x() + left, workArea.y() + top, right - left, bottom - top);
        const QRect titleBar(stored.topLeft(),
                             QSize(stored.width(), std::min(titleBarHeight, stored.height())));
        // A window larger than every screen would cost its size in memory, gigabytes for a
        // broken file: it must fit the largest screen.
        const auto largest =
            std::max_element(screens.cbegin(), screens.cend(), [](const QRect& a, const QRect& b) {
                return qint64(a.width()) * a.height() < qint64(b.width()) * b.height();
            });
        const bool fits = largest != screens.cend() && stored.width() <= largest->width() &&
                          stored.height() <= largest->height();
        if (fits && std::any_of(screens.cbegin(), screens.cend(),
                                [&](const QRect& screen) { return screen.intersects(titleBar); }))
            return stored;
    }
    const int fifthWidth = workArea.width() / 5;
    const int fifthHeight = workArea.height() / 5;
    return {workArea.x() + fifthWidth, workArea.y() + fifthHeight, 3 * fifthWidth, 3 * fifthHeight};
}

void WindowPlacement::setScreenGeometry(const QRect& geometry, const QRect& workArea) {
    left = geometry.x() - workArea.x();
    top = geometry.y() - workArea.y();
    right = left + geometry.width();
    bottom = top + geometry.height();
}
