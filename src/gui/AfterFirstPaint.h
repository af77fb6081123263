#pragma once

#include <functional>

class QWidget;

// Runs work once the window has painted for the first time, or was shown minimised: what the
// user does not see at once waits until the window is on the screen.
void afterFirstPaint(QWidget& window, std::function<void()> work);
