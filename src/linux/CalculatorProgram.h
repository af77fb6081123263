#pragma once

#include <QString>

// The desktop's calculator: the first application entry in the Calculator category, else the
// first of the usual calculators on the PATH; empty when there is none.
QString calculatorProgram();
