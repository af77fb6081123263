#pragma once

#include <functional>

class QWidget;

// Runs handler each time watched is resized, once its layout has placed the widgets inside it.
void onResize(QWidget* watched, std::function<void()> handler);
