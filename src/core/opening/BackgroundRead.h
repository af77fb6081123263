#pragma once

#include "core/statement/StatementReader.h"
#include "core/text/Result.h"

#include <QObject>

#include <functional>

class QThread;

// Reads one statement on a thread of its own and hands it back on the thread that made this.
// A thread per file rather than a job on the serial worker: the worker runs behind the window,
// beside the keepers storing and checking the files read before, and the parts a large statement
// is parsed in would inherit that, while this read is the one the user is waiting for.
class BackgroundRead : public QObject {
    Q_OBJECT
public:
    using Read = std::function<Result<Statement>()>;
    using Done = std::function<void(Result<Statement>)>;

    BackgroundRead() = default;
    // Waits for a read still running; its outcome is not handed back.
    ~BackgroundRead() override;

    void start(Read read, Done done);

private:
    QThread* m_thread = nullptr;
};
