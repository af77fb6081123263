#pragma once

#include <QObject>

#include <functional>

class QTabWidget;
class QWidget;

// The keys of the window's commands, in the conventions of Qt desktop programs: Alt+1 to 9 the
// main tabs in their order, F1 the help tab, Ctrl+PgDown / Ctrl+PgUp and Ctrl+Tab /
// Ctrl+Shift+Tab the next and previous sheet while the statements show, Ctrl+O, Ctrl+P, Ctrl+Z and
// Ctrl+Shift+Z the commands given (a text field keeps its own undo while it has the focus).
class WindowKeys : public QObject {
    Q_OBJECT
public:
    struct Commands {
        std::function<void()> openFiles;
        std::function<void()> printSheet;
        std::function<void()> undo;
        std::function<void()> redo;
    };

    WindowKeys(QTabWidget* mainTabs, QWidget* helpTab, QWidget* statementsTab, QTabWidget* sheets,
               Commands commands);

private:
    void stepSheet(int step) const;

    QTabWidget* m_sheets;
};
