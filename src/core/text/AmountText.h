#pragma once

#include <QStringView>

// An amount as the statements write it ("1,234", "-5,000") as a 32-bit integer; 0 when the text
// is no such number.
int AmountToInt(QStringView text);
