#include "core/runtime/BackgroundThreads.h"

#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace {

int niceOfThisThread() {
    return ::getpriority(PRIO_PROCESS, id_t(::gettid()));
}

} // namespace

// A thread working behind the window: ten below the program however often it asks, its own
// threads with it, and the window's thread untouched.
class TestBackgroundThreads : public QObject {
    Q_OBJECT

private slots:
    void behindTheWindow() {
        const int window = niceOfThisThread();
        const int expected = std::min(window + 10, 19);
        int worker = 0;
        int started = 0;
        std::thread([&] {
            yieldToTheWindow();
            yieldToTheWindow();
            worker = niceOfThisThread();
            std::thread([&] { started = niceOfThisThread(); }).join();
        }).join();
        QCOMPARE(worker, expected);
        QCOMPARE(started, expected);
        QCOMPARE(niceOfThisThread(), window);
    }
};

QTEST_GUILESS_MAIN(TestBackgroundThreads)
#include "tst_backgroundthreads.moc"
