#include "linux/SessionEndWatcher.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

// The session's end, and Ctrl+C or Ctrl+\ in the terminal the program was started from: each
// closes the window properly, so the page with a statement's text in it does not stay behind.
constexpr int closingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
// What each signal did before; a signal the program was started ignoring (nohup, a background
// job) stays ignored.
struct sigaction previousActions[std::size(closingSignals)];
bool handled[std::size(closingSignals)] = {};

// Only async-signal-safe work here: the event loop picks the byte up.
void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

} // namespace

SessionEndWatcher::SessionEndWatcher(QObject* parent) : QObject(parent) {
    // The session manager's request to save comes at checkpoints too, so it is no reason to
    // close; when the session really ends it quits the application, which is.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &SessionEndWatcher::sessionEnding);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(signalPipe[0], &byte, 1);
        emit sessionEnding();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(closingSignals); ++i) {
        ::sigaction(closingSignals[i], nullptr, &previousActions[i]);
        handled[i] = previousActions[i].sa_handler != SIG_IGN;
        if (handled[i])
            ::sigaction(closingSignals[i], &action, nullptr);
    }
}

SessionEndWatcher::~SessionEndWatcher() {
    for (size_t i = 0; i < std::size(closingSignals); ++i) {
        if (handled[i])
            ::sigaction(closingSignals[i], &previousActions[i], nullptr);
        handled[i] = false;
    }
    delete m_notifier;
    for (int& fd : signalPipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}
