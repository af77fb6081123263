// quillmark_input_delay FILE...: Quillmark's window started as the program starts it. From the
// moment Qt's application exists until a second after the window's first paint, another thread
// posts an event to the application every 5 ms, as input would arrive; each event's wait before
// it is handled is recorded. Prints the longest and the median wait, before and after the first
// paint, in milliseconds.
#include "WindowStart.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const auto probeType = QEvent::Type(QEvent::registerEventType());

struct Probe : QEvent {
    Probe() : QEvent(probeType), posted(Clock::now()) {}
    Clock::time_point posted;
};

std::vector<double> beforePaint;
std::vector<double> afterPaint;
std::atomic<bool> painted{false};
std::atomic<bool> stopping{false};

void report(const char* when, std::vector<double> waits) {
    if (waits.empty()) {
        std::printf("%s: no event\n", when);
        return;
    }
    std::sort(waits.begin(), waits.end());
    std::printf("%s: %zu events, longest wait %.1f ms, median %.1f ms\n", when, waits.size(),
                waits.back(), waits[waits.size() / 2]);
}

class Watcher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted.exchange(true))
            std::thread([] {
                std::this_thread::sleep_for(std::chrono::seconds(1));
                stopping = true;
            }).detach();
        return QObject::eventFilter(watched, event);
    }
    bool event(QEvent* event) override {
        if (event->type() != probeType)
            return QObject::event(event);
        const std::chrono::duration<double, std::milli> wait =
            Clock::now() - static_cast<Probe*>(event)->posted;
        (painted ? afterPaint : beforePaint).push_back(wait.count());
        if (stopping) {
            report("until the first paint", beforePaint);
            report("the second after it", afterPaint);
            std::fflush(stdout);
            std::_Exit(0);
        }
        return true;
    }
};

} // namespace

int main(int argc, char** argv) {
    qAddPreRoutine([] {
        auto* watcher = new Watcher;
        QCoreApplication::instance()->installEventFilter(watcher);
        std::thread([watcher] {
            for (;;) {
                QCoreApplication::postEvent(watcher, new Probe);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }).detach();
    });
    return runWindowAsTheProgramDoes(argc, argv);
}
