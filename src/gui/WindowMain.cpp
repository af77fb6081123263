#include "gui/WindowMain.h"

#include "core/text/AppTexts.h"
#include "gui/AppStyle.h"
#include "gui/TCsvViewerForm.h"
#include "platform/linux/ImmediateExit.h"
#include "platform/linux/LinuxDialogs.h"
#include "platform/linux/LinuxShell.h"
#include "platform/linux/SessionEndWatcher.h"
#include "platform/linux/SystemServices.h"

#include <QApplication>

extern "C" int quillmark_run_window(int argc, char** argv) {
    QApplication app(argc, argv);
    applyLook(AppTexts::styleNames.front());
    LinuxDialogs dialogs;
    ImmediateExit exit;
    SystemClock clock;
    LinuxEnvironment environment;
    LinuxShell shell(dialogs);
    TCsvViewerForm form({dialogs, exit, clock, environment, shell},
                        QApplication::arguments().mid(1));
    dialogs.setParentWindow(&form);
    SessionEndWatcher sessionEnd;
    QObject::connect(&sessionEnd, &SessionEndWatcher::sessionEnding, &form,
                     &TCsvViewerForm::endSession);
    form.show();
    return app.exec();
}
