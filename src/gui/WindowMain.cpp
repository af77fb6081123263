#include "gui/WindowMain.h"

#include "core/opening/StatementPrefetch.h"
#include "core/text/AppTexts.h"
#include "gui/AfterFirstPaint.h"
#include "gui/AppStyle.h"
#include "gui/ProgramIconImage.h"
#include "gui/QtJapaneseTexts.h"
#include "gui/TCsvViewerForm.h"
#include "gui/WindowModel.h"
#include "library/LibraryLocation.h"
#include "linux/ImmediateExit.h"
#include "linux/LinuxDialogs.h"
#include "linux/LinuxShell.h"
#include "linux/SessionEndWatcher.h"
#include "linux/SystemServices.h"

#include <QApplication>

#include <cstdlib>

namespace {

TCsvViewerForm* runningForm = nullptr;

} // namespace

extern "C" int quillmark_run_window(int argc, char** argv, StatementPrefetch* prefetched,
                                    WindowFilesOf filesOf) {
    std::shared_ptr<StatementPrefetch> reads(prefetched);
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
    WindowModel model(dialogs, exit, shell, libraryPath());
    TCsvViewerForm form(model, {dialogs, exit, clock, environment, shell},
                        filesOf(QApplication::arguments().mid(1)), std::move(reads));
    dialogs.setParentWindow(&form);
    // Finding the icon in the desktop's theme reads the theme's index: not before the window shows.
    afterFirstPaint(form, [] { QApplication::setWindowIcon(programIconImage()); });
    SessionEndWatcher sessionEnd;
    QObject::connect(&sessionEnd, &SessionEndWatcher::sessionEnding, &form,
                     &TCsvViewerForm::endSession);
    form.show();
    // Qt's X11 platform ends the process with exit() when the display's connection breaks: the
    // window then closes as at the end of the session.
    runningForm = &form;
    std::atexit([] {
        if (runningForm)
            runningForm->displayLost();
    });
    const int status = app.exec();
    runningForm = nullptr;
    return status;
}
