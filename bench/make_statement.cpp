// quillmark_make_statement N OUT.csv: writes a generated statement of N detail lines.
#include "StatementGenerator.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool ok = false;
    // Exactly two arguments after the program name are required. Otherwise count is 0 and ok stays
    // false, so "quillmark_make_statement 10" prints the usage.
    const int count = arguments.size() == 3 ? arguments[1].toInt(&ok) : 0;
    // Zero lines is accepted; a negative count or a non-number exits with 2.
    if (!ok || count < 0) {
        std::fputs("usage: quillmark_make_statement N OUT.csv\n", stderr);
        return 2;
    }
    const QByteArray bytes = StatementGenerator::statementBytes(count);
    // QSaveFile replaces OUT only on commit, so a failed open, short write or commit leaves any
    // existing file as it was and exits with 1.
    QSaveFile file(arguments[2]);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "quillmark_make_statement: %s: %s\n", qPrintable(arguments[2]),
                     qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
