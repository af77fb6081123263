#pragma once

#include <QIcon>

// The program's icon: from the desktop's icon theme when it is installed, else the small icon
// the program carries for its print page.
QIcon programIconImage();
