/*
 * Checks SerialWorker, which runs posted jobs one at a time on a thread of its own. Jobs posted
 * before start wait for it. deliver hands a result to a receiver only while that receiver still
 * exists. Destroying the worker either runs what is still queued or drops it. Promises and shared
 * futures hold jobs back so each checked moment is fixed, and the tests wait with waitUntilIdle or
 * QTRY_COMPARE rather than with sleeps.
 */
#include "core/runtime/SerialWorker.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <future>
#include <vector>

// The one worker behind the window: jobs in order, results only to a receiver that lives, and
// nothing lost or run twice at its end.
class TestSerialWorker : public QObject {
    Q_OBJECT

private slots:
    void jobsRunInOrderOnceStarted() {
        std::vector<int> ran;
        int drained = 0;
        SerialWorker worker;
        worker.whenDrained([&] { ++drained; });
        for (int job = 1; job <= 3; ++job)
            worker.post([&ran, job] { ran.push_back(job); });
        // Before start nothing may run, so this wait has to return with the three jobs still held.
        worker.waitUntilIdle();
        QVERIFY(ran.empty());
        // The job given to start runs ahead of the three held ones, and the job posted afterwards
        // runs last: 0, then 1, 2, 3, then 4.
        worker.start([&ran] { ran.push_back(0); });
        worker.post([&ran] { ran.push_back(4); });
        worker.waitUntilIdle();
        QCOMPARE(ran, (std::vector<int>{0, 1, 2, 3, 4}));
        // A burst is followed by one drained run, not one a job.
        QVERIFY(drained >= 1 && drained <= 2);
    }

    void resultsReachOnlyALivingReceiver() {
        SerialWorker worker;
        worker.start();
        auto living = std::make_unique<QObject>();
        auto gone = std::make_unique<QObject>();
        QThread* deliveredOn = nullptr;
        int delivered = 0;
        std::promise<void> released;
        std::shared_future<void> release = released.get_future().share();
        // Every job blocks on the shared release future, so both jobs are still queued or running
        // when gone is reset below. The receiver is captured as a QPointer, which reads null once
        // its object is destroyed.
        const auto job = [&](QObject* receiver, std::shared_future<void> wait) {
            worker.post([&, receiver = QPointer<QObject>(receiver), wait] {
                wait.wait();
                worker.deliver(
                    receiver,
                    [&](int result) {
                        delivered += result;
                        deliveredOn = QThread::currentThread();
                    },
                    1);
            });
        };
        job(gone.get(), release);
        job(living.get(), release);
        // The receiver goes while its job runs.
        gone.reset();
        released.set_value();
        worker.waitUntilIdle();
        // The result reaches the test thread through its event loop, which QTRY_COMPARE keeps
        // processing; only the living receiver's result adds its 1.
        QTRY_COMPARE(delivered, 1);
        QCOMPARE(deliveredOn, QThread::currentThread());
    }

    void endRunsWhatIsQueuedUnlessDropped_data() {
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<int>("ran");
        QTest::newRow("kept") << false << 50;
        QTest::newRow("dropped") << true << 1;
    }

    void endRunsWhatIsQueuedUnlessDropped() {
        QFETCH(bool, dropped);
        QFETCH(int, ran);
        // Atomic because the jobs increment it on the worker's thread while the test reads it
        // here.
        std::atomic<int> count{0};
        {
            SerialWorker worker;
            std::promise<void> started;
            std::promise<void> go;
            std::shared_future<void> wait = go.get_future().share();
            // The first job reports that it has started and then blocks, so the other 49 are
            // surely still queued when dropQueued may be called.
            worker.post([&, wait] {
                started.set_value();
                wait.wait();
                ++count;
            });
            for (int job = 1; job < 50; ++job)
                worker.post([&] { ++count; });
            worker.start();
            started.get_future().wait();
            if (dropped)
                worker.dropQueued();
            go.set_value();
        }
        QCOMPARE(count.load(), ran);
    }
};

QTEST_GUILESS_MAIN(TestSerialWorker)
#include "tst_serialworker.moc"
