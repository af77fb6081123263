#pragma once

#include <QString>

// "#,0": at least one digit, thousands grouped with commas, a leading "-" when negative.
QString groupedNumber(qint64 value);
