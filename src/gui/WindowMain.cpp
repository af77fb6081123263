#include "gui/WindowMain.h"

#include "core/opening/CommandLineFiles.h"
#include "core/opening/StatementPrefetch.h"
#include "core/text/AppTexts.h"
#include "gui/AfterFirstPaint.h"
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
    // The statements named are read on another core while Qt and the window start. Qt takes its
    // own options out of argv later: such a word is no CSV file and is not read.
    QStringList rawArguments;
    for (int i = 1; i < argc; ++i)
        rawArguments.append(QString::fromLocal8Bit(argv[i]));
    auto prefetched =
        std::make_shared<StatementPrefetch>(filesFrom(rawArguments).value_or(rawArguments));
    QApplication app(argc, argv);
    installQtJapaneseTranslations();
    applyLook(AppTexts::styleNames.front());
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
                        filesFrom(arguments).value_or(arguments), std::move(prefetched));
    dialogs.setParentWindow(&form);
    // Finding the icon in the desktop's theme reads the theme's index: not before the window shows.
    afterFirstPaint(form, [] { QApplication::setWindowIcon(programIconImage()); });
    SessionEndWatcher sessionEnd;
    QObject::connect(&sessionEnd, &SessionEndWatcher::sessionEnding, &form,
                     &TCsvViewerForm::endSession);
    form.show();
    return app.exec();
}
