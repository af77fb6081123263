/*
 * Finds a calculator to start. It reads the .desktop files of each applications folder, in
 * QStandardPaths' order and by name within a folder. It takes the Exec program of the first entry
 * whose [Desktop Entry] group lists Calculator among its categories and is neither hidden nor kept
 * out of display. If no entry qualifies, it returns the first of five known calculator programs
 * found on PATH, and an empty string when there is none.
 */
#include "linux/CalculatorProgram.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

// The program of a desktop entry's Exec line: its first word, unquoted.
QString programOf(const QString& exec) {
    const QString line = exec.trimmed();
    if (line.startsWith(u'"')) {
        // A quoted program runs to the next quote. With no closing quote the result is empty, so
        // the entry is passed over.
        const qsizetype end = line.indexOf(u'"', 1);
        return end > 0 ? line.mid(1, end - 1) : QString();
    }
    // Unquoted, the first space ends the program, so "app %U" gives "app".
    return line.section(u' ', 0, 0);
}

bool isCalculatorEntry(const QString& path, QString& program) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    bool inEntry = false;
    bool calculator = false;
    bool hidden = false;
    QString exec;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            // Only keys inside the [Desktop Entry] group count. Any other group header turns
            // reading off until that group appears again.
            inEntry = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        if (!inEntry)
            continue;
        if (line.startsWith(QStringLiteral("Categories=")))
            calculator = line.mid(11).split(u';').contains(QStringLiteral("Calculator"));
        else if (line.startsWith(QStringLiteral("Exec=")))
            exec = line.mid(5);
        else if (line == QStringLiteral("NoDisplay=true") || line == QStringLiteral("Hidden=true"))
            hidden = true;
    }
    program = programOf(exec);
    // An entry counts only with all three: the category, no hiding key, and a program in Exec.
    return calculator && !hidden && !program.isEmpty();
}

} // namespace

QString calculatorProgram() {
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        const QDir dir(folder);
        for (const QString& name :
             dir.entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name)) {
            QString program;
            if (isCalculatorEntry(dir.filePath(name), program))
                return program;
        }
    }
    for (const char* name : {"gnome-calculator", "kcalc", "galculator", "mate-calc", "xcalc"}) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(name));
        if (!found.isEmpty())
            return found;
    }
    return {};
}
