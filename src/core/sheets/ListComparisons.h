#pragma once

#include <QStringView>

// How a list column orders its texts when its header is clicked.
enum class CompareKind {
    Locale,   // the Japanese linguistic order
    CodeUnit, // UTF-16 code units one by one, the shorter first on a tie
    Number,   // the longer text first, then code units: amounts as written ("1,200" > "980")
};

int compareCodeUnits(QStringView a, QStringView b);
// Identical texts compare equal here, which a stable sort needs.
int compareNumberText(QStringView a, QStringView b);
