#include "app/AppStyle.h"
#include "app/HeadlessRun.h"
#include "app/TCsvViewerForm.h"
#include "platform/linux/LinuxServices.h"
#include "platform/linux/SessionEndWatcher.h"
#include "statement/StatementText.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>

namespace {

const char* const noCodePage932 =
    "quillmark: this system cannot decode code page 932 (windows-31j), the encoding of "
    "statements; Qt needs its ICU support.\n";

// A large statement is read in one go into a few tens of megabytes: keep the blocks freed on
// the way for reuse, in one heap, instead of faulting fresh pages in for each new block.
void keepFreedMemoryForReuse() {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_ARENA_MAX, 1);
}

[[noreturn]] void runHeadlessMain(int argc, char** argv) {
    keepFreedMemoryForReuse();
    QCoreApplication app(argc, argv);
    ImmediateExit exit;
    const HeadlessResult result =
        runHeadless(QCoreApplication::arguments().mid(1), exit, [](QByteArrayView piece) {
            std::fwrite(piece.data(), 1, size_t(piece.size()), stdout);
        });
    std::fwrite(result.errors.constData(), 1, size_t(result.errors.size()), stderr);
    // Nothing is left to save: skip tearing down the statements' memory piece by piece.
    exit.exitNow(result.exitCode);
}

} // namespace

int main(int argc, char** argv) {
    if (!StatementLines::canDecodeCodePage932()) {
        std::fputs(noCodePage932, stderr);
        return 1;
    }
    if (argc > 1 && isHeadlessRequest({QString::fromLocal8Bit(argv[1])}))
        runHeadlessMain(argc, argv);

    QApplication app(argc, argv);
    applyPolarLightStyle();
    LinuxDialogs dialogs;
    ImmediateExit exit;
    SystemClock clock;
    LinuxEnvironment environment;
    TCsvViewerForm form({dialogs, exit, clock, environment}, QApplication::arguments().mid(1));
    dialogs.setParentWindow(&form);
    SessionEndWatcher sessionEnd;
    QObject::connect(&sessionEnd, &SessionEndWatcher::sessionEnding, &form,
                     &TCsvViewerForm::endSession);
    form.show();
    return app.exec();
}
