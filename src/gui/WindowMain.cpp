#include "gui/WindowMain.h"

#include "core/text/AppTexts.h"
#include "gui/AppStyle.h"
#include "gui/ProgramIconImage.h"
#include "gui/TCsvViewerForm.h"
#include "platform/linux/ImmediateExit.h"
#include "platform/linux/LinuxDialogs.h"
#include "platform/linux/LinuxShell.h"
#include "platform/linux/SessionEndWatcher.h"
#include "platform/linux/SystemServices.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void installQtJapaneseTranslations() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

namespace {

// "--" before the files lets a file's name begin with "-".
QStringList filesFrom(QStringList arguments) {
    if (arguments.value(0) == QStringLiteral("--"))
        arguments.removeFirst();
    return arguments;
}

} // namespace

extern "C" int quillmark_run_window(int argc, char** argv) {
    QApplication app(argc, argv);
    installQtJapaneseTranslations();
    applyLook(AppTexts::styleNames.front());
    QApplication::setWindowIcon(programIconImage());
    // Docks match the window to the installed desktop entry by this name.
    QGuiApplication::setDesktopFileName(AppTexts::iconName);
    LinuxDialogs dialogs;
    ImmediateExit exit;
    SystemClock clock;
    LinuxEnvironment environment;
    LinuxShell shell(dialogs);
    TCsvViewerForm form({dialogs, exit, clock, environment, shell},
                        filesFrom(QApplication::arguments().mid(1)));
    dialogs.setParentWindow(&form);
    SessionEndWatcher sessionEnd;
    QObject::connect(&sessionEnd, &SessionEndWatcher::sessionEnding, &form,
                     &TCsvViewerForm::endSession);
    form.show();
    return app.exec();
}
