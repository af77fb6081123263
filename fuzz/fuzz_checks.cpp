/*
 * Fuzzes the --check headless job. The input is split into up to four statement files in a
 * temporary folder, and each file is read with readStatementFromFile to learn how many detail
 * lines it has. runHeadless then runs --check over all of them, collecting the report through its
 * output callback. The report is parsed and checked: it must be a JSON object whose "count" equals
 * the number of findings, and every line a finding cites must name a loaded file and a line from 1
 * to that file's count. Any breach calls std::abort, which the fuzzer records as a crash.
 */
#include "app/HeadlessRun.h"
#include "core/opening/StatementLoader.h"
#include "services/ProcessExit.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

class NoExit : public ProcessExit {
public:
    // An attempt by the job to end the process aborts, so it shows up as a finding instead of
    // ending the fuzzer quietly.
    void exitNow(int) override { std::abort(); }
};

} // namespace

// Up to four statements, cut from the input at each pair of zero bytes, checked as --check
// checks them: the report must be one valid JSON document whose every finding names a detail
// line that its statement has.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "fuzz_checks";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    // Static, so the folder outlives each input; files reuse the same names and are truncated on
    // open.
    static QTemporaryDir folder;

    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList files;
    QHash<QString, qsizetype> linesOf; // -1: not loaded, so not checked
    const auto writeFile = [&](const QByteArray& bytes) {
        const QString path =
            folder.filePath(QStringLiteral("20250%1meisai.csv").arg(files.size() + 1));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(bytes);
        file.close();
        Result<Statement> read = readStatementFromFile(path);
        // A file that fails to read, or reads without loading, maps to -1, so any finding that
        // cites it aborts.
        linesOf.insert(
            path, read && read.value().loaded() ? qsizetype(read.value().rows.rows.size()) : -1);
        files.append(path);
    };
    qsizetype from = 0;
    // At most three cuts are taken; the rest of the input, including any later zero pairs, becomes
    // the fourth file. For example, "a\0\0b" gives the files "a" and "b", and empty input gives
    // one empty file.
    while (files.size() < 3) {
        const qsizetype cut = input.indexOf(QByteArrayView("\0\0", 2), from);
        if (cut < 0)
            break;
        writeFile(input.mid(from, cut - from));
        // Skips both zero bytes of the pair.
        from = cut + 2;
    }
    writeFile(input.mid(from));

    NoExit exit;
    QByteArray report;
    (void)runHeadless(parseCommandLine(QStringList{QStringLiteral("--check")} + files), exit,
                      [&](QByteArrayView bytes) { report += bytes; });
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(report, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        std::abort();
    const QJsonArray findings = document.object().value(u"findings").toArray();
    // A missing "count" reads as -1, which never equals a size, so it aborts.
    if (document.object().value(u"count").toInteger(-1) != findings.size())
        std::abort();
    for (const QJsonValue finding : findings) {
        for (const QJsonValue line : finding.toObject().value(u"lines").toArray()) {
            const QJsonObject at = line.toObject();
            // A path absent from linesOf also yields -1.
            const qsizetype count = linesOf.value(at.value(u"path").toString(), -1);
            // A missing or non-integer "line" reads as 0, which is below 1 and aborts.
            const qint64 number = at.value(u"line").toInteger(0);
            if (count < 0 || number < 1 || number > count)
                std::abort();
        }
    }
    return 0;
}
