/*
 * Checks that SessionEndWatcher turns each closing signal into one sessionEnding emission, and
 * that a signal set to be ignored before the watcher was made stays ignored, both while the
 * watcher lives and after it is gone.
 */
#include "linux/SessionEndWatcher.h"

#include <QSignalSpy>
#include <QtTest>

#include <csignal>

class SessionEndWatcherTest : public QObject {
    Q_OBJECT
private slots:
    void closingSignalEndsTheSession_data();
    void closingSignalEndsTheSession();
    void signalIgnoredAtStartStaysIgnored();
};

void SessionEndWatcherTest::closingSignalEndsTheSession_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT, Ctrl+C") << SIGINT;
    QTest::newRow("SIGQUIT") << SIGQUIT;
}

void SessionEndWatcherTest::closingSignalEndsTheSession() {
    QFETCH(int, number);
    SessionEndWatcher watcher;
    QSignalSpy ending(&watcher, &SessionEndWatcher::sessionEnding);

    ::raise(number);

    // The signal is raised synchronously, yet the test waits up to five seconds, since the
    // emission may arrive later through the event loop.
    QVERIFY(ending.wait(5000));
    QCOMPARE(ending.size(), 1);
}

// A program started in the background or under nohup keeps ignoring what it was told to.
void SessionEndWatcherTest::signalIgnoredAtStartStaysIgnored() {
    std::signal(SIGINT, SIG_IGN);
    {
        SessionEndWatcher watcher;
        QSignalSpy ending(&watcher, &SessionEndWatcher::sessionEnding);
        ::raise(SIGINT);
        QVERIFY(!ending.wait(200));
    }
    // The disposition is read back after the watcher is destroyed; SIG_DFL is set before the
    // check, so a failing check leaves the process with its usual handling.
    struct sigaction after = {};
    ::sigaction(SIGINT, nullptr, &after);
    std::signal(SIGINT, SIG_DFL);
    QVERIFY(after.sa_handler == SIG_IGN);
}

QTEST_GUILESS_MAIN(SessionEndWatcherTest)
#include "tst_sessionendwatcher.moc"
