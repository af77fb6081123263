#include "platform/ProcessExit.h"
#include "app/HeadlessRun.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {
class ImmediateExit : public ProcessExit {
public:
    void exitNow(int code) override { std::_Exit(code); }
};
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    ImmediateExit exit;
    const HeadlessResult result = runHeadless(arguments, exit);
    std::fwrite(result.output.constData(), 1, size_t(result.output.size()), stdout);
    std::fwrite(result.errors.constData(), 1, size_t(result.errors.size()), stderr);
    return result.exitCode;
}
