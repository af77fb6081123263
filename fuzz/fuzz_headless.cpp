#include "app/HeadlessRun.h"
#include "services/ProcessExit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The runs without a window are told the window shows, so nothing may end the process.
class NoExit : public ProcessExit {
public:
    void exitNow(int) override { std::abort(); }
};

} // namespace

// Any statement through the whole headless road: the report, and the print page sorted by any
// column, half-width or not, of the month list or of the month's details, and a search for the
// file's first few bytes. The first byte picks the choices, the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "fuzz_headless";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir folder;
    if (size == 0)
        return 0;
    const uint8_t choice = data[0];
    const QString statement = folder.filePath(QStringLiteral("202501meisai.csv"));
    QFile file(statement);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    file.close();

    NoExit exit;
    const auto discard = [](QByteArrayView) {};
    (void)runHeadless(parseCommandLine({QStringLiteral("--json"), statement}), exit, discard);
    const QString query = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                            qsizetype(std::min<size_t>(size - 1, 4)));
    (void)runHeadless(
        parseCommandLine({QStringLiteral("--find"), query, QStringLiteral("--"), statement}), exit,
        discard);

    const bool monthList = choice & 0x80;
    const int sort = (choice & 0x0f) % (monthList ? 6 : 13) * ((choice & 0x10) ? -1 : 1);
    QStringList html{QStringLiteral("--html"), folder.filePath(QStringLiteral("page.html"))};
    if (monthList)
        html.append(QStringLiteral("--month-list"));
    if (sort != 0)
        html << QStringLiteral("--sort") << QString::number(sort);
    if (choice & 0x20)
        html.append(QStringLiteral("--half-width"));
    html << QStringLiteral("--") << statement;
    (void)runHeadless(parseCommandLine(html), exit, discard);
    return 0;
}
