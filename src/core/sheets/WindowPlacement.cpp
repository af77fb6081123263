#include "core/sheets/WindowPlacement.h"

#include <algorithm>

QRect WindowPlacement::screenGeometry(const QRect& workArea, const QList<QRect>& screens) const {
    // Far beyond any screen, where a rectangle's edges would no longer fit an int.
    constexpr int farOut = 1 << 24;
    const auto near = [](int value) { return value > -farOut && value < farOut; };
    if (near(left) && near(top) && near(right) && near(bottom) && right > left && bottom > top) {
        const QRect stored(workArea.x() + left, workArea.y() + top, right - left, bottom - top);
        if (std::any_of(screens.cbegin(), screens.cend(),
                        [&](const QRect& screen) { return screen.intersects(stored); }))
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
