#pragma once

#include <QByteArray>

// The program's icon as a Windows .ico file (16 by 16, 32-bit), for the print page's tab.
QByteArray programIconFile();
