/*
 * Composes the version dialog's text from the build facts, the program path, the screen, the maker
 * texts and a clock text.
 */
#include "core/help/VersionText.h"

#include "core/help/HelpTexts.h"
#include "core/text/AppTexts.h"
#include "core/text/MakerTexts.h"

#include <QStringList>

int screenScale(int dpi) {
    // Adding 0.5 before truncating rounds to the nearest value: 144 dpi gives 150, and 120 gives
    // 125.
    return int(dpi / 96.0 * 100 + 0.5);
}

QString versionText(const QString& programPath, const ScreenFacts& screen,
                    const QString& clockText) {
    // The empty strings make blank lines between the build block, the maker block and the clock.
    const QStringList lines{
        HelpTexts::releaseBuild.arg(AppTexts::title, AppTexts::version,
                                    QStringLiteral(QUILLMARK_VERSION_TEXT)),
        programPath,
        HelpTexts::screenLine.arg(screen.width)
            .arg(screen.height)
            .arg(screen.dpi)
            .arg(screenScale(screen.dpi)),
        QString(),
        MakerTexts::copyright,
        MakerTexts::supportMail,
        MakerTexts::homePage,
        QString(),
        clockText,
    };
    // join puts CR LF only between lines, so one more is added to end the last line.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}
