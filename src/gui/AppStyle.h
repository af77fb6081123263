#pragma once

#include <QString>

// The looks of the program, by their names in the style list: "Windows11 Polar Light" (Fusion,
// light), "Windows11 Polar Dark" (Fusion, dark), "Windows10" (flat and light, a blue accent) and
// "Windows" (the desktop's own style, or Qt's plain "Windows" style when the desktop has none of
// its own). False for any other name; the look then stays as it was.
bool applyLook(const QString& name);
