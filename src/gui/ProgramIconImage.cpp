/*
 * Loads the carried ICO data into a pixmap and gives it as the theme icon's fallback.
 */
#include "gui/ProgramIconImage.h"

#include "core/print/ProgramIcon.h"
#include "core/text/AppTexts.h"

#include <QPixmap>

QIcon programIconImage() {
    QPixmap carried;
    carried.loadFromData(programIconFile(), "ICO");
    return QIcon::fromTheme(AppTexts::iconName, QIcon(carried));
}
