// The read-ahead thread starts before Qt's application object and must leave Qt's main thread
// to main(): a run of its own, since any Qt object made before the read-ahead starts would hide
// the fault. Reports failures on stderr and in its exit status.
#include "core/opening/StatementPrefetch.h"
#include "support/StatementFixture.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

namespace {

QStringList warnings;
int failures = 0;

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "FAIL: %s\n", what);
        ++failures;
    }
}

// Written with the standard library: a QFile would be the first Qt object, on this thread.
std::string writeLargeStatement(const std::string& folder) {
    using namespace StatementFixture;
    QStringList records;
    for (int line = 0; line < 100000; ++line)
        records.append(recordLine());
    const QByteArray bytes = cp932(joinLines(statement(u"2025/01/10"_qs, records)));
    const std::string path = folder + "/202501meisai.csv";
    std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
    return path;
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            warnings.append(text);
    });
    char folderTemplate[] = "/tmp/quillmark-readahead-XXXXXX";
    const char* folder = mkdtemp(folderTemplate);
    if (!folder)
        return 2;
    const QString path = QString::fromStdString(writeLargeStatement(folder));

    {
        StatementPrefetch prefetch({path});
        const std::optional<Statement> read = prefetch.take(path);
        check(read && read->rows.rows.size() == 100000, "the statement is read ahead");

        QCoreApplication app(argc, argv);
        check(app.thread() == QThread::currentThread(), "Qt's main thread is main()'s");
        check(app.thread()->eventDispatcher() != nullptr, "the main thread dispatches events");
    }

    // A failure on the thread, out of memory say, leaves the files to the batch.
    StatementPrefetch failing({path}, [](const QString&) -> QString { throw std::bad_alloc(); });
    check(!failing.targetOf(path), "no target after a failure");
    check(!failing.take(path), "no read after a failure");

    check(warnings.isEmpty(), "Qt printed no warning");
    for (const QString& warning : std::as_const(warnings))
        std::fprintf(stderr, "  %s\n", qPrintable(warning));
    std::remove(qPrintable(path));
    ::rmdir(folder);
    return failures == 0 ? 0 : 1;
}
