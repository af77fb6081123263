#include "gui/WindowMain.h"

#include "core/opening/CommandLineFiles.h"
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
    // "--" before the files lets a file's name begin with "-"; the window takes any other
    // argument as a file.
    const QStringList arguments = QApplication::arguments().mid(1);
    TCsvViewerForm form({dialogs, exit, clock, environment, shell},
                        filesFrom(arguments).value_or(arguments));
    dialogs.setParentWindow(&form);
    SessionEndWatcher sessionEnd;
    QObject::connect(&sessionEnd, &SessionEndWatcher::sessionEnding, &form,
                     &TCsvViewerForm::endSession);
    form.show();
    return app.exec();
}
