/*
 * Binds the window's keyboard shortcuts in the constructor. The window-wide ones call the given
 * commands or switch main tabs. The sheet keys work only while focus is inside the statements tab,
 * and they step through the sheets, skipping hidden ones. The only member kept is the sheets
 * widget, which stepSheet uses.
 */
#include "gui/WindowKeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTabWidget>

WindowKeys::WindowKeys(QTabWidget* mainTabs, QWidget* helpTab, QWidget* statementsTab,
                       QTabWidget* sheets, Commands commands)
    : QObject(mainTabs), m_sheets(sheets) {
    QWidget* window = mainTabs->window();
    const auto onWindow = [window](const QKeySequence& keys, auto&& slot) {
        auto* shortcut = new QShortcut(keys, window);
        QObject::connect(shortcut, &QShortcut::activated, window, slot);
    };
    onWindow(QKeySequence::Open, std::move(commands.openFiles));
    onWindow(QKeySequence::Print, std::move(commands.printSheet));
    onWindow(QKeySequence(Qt::CTRL | Qt::Key_Z), std::move(commands.undo));
    onWindow(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), std::move(commands.redo));
    onWindow(QKeySequence(Qt::Key_F1),
             [mainTabs, helpTab] { mainTabs->setCurrentWidget(helpTab); });
    for (int number = 1; number <= 9; ++number) {
        // Key_1 to Key_9 follow Key_0 in order, so number picks the digit; Alt+5 with only 3 main
        // tabs does nothing.
        onWindow(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_0 + number)), [mainTabs, number] {
            if (number <= mainTabs->count())
                mainTabs->setCurrentIndex(number - 1);
        });
    }
    // Only where the sheets show: elsewhere the main tabs keep Ctrl+Tab as every tab widget does.
    const auto onSheets = [this, statementsTab](QKeyCombination keys, int step) {
        auto* shortcut = new QShortcut(QKeySequence(keys), statementsTab);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step] { stepSheet(step); });
    };
    onSheets(Qt::CTRL | Qt::Key_PageDown, 1);
    onSheets(Qt::CTRL | Qt::Key_Tab, 1);
    onSheets(Qt::CTRL | Qt::Key_PageUp, -1);
    onSheets(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1);
    // Ctrl+Shift+Tab is bound both as Backtab and as Tab, since Shift+Tab may arrive as either
    // key.
    onSheets(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1);
}

void WindowKeys::stepSheet(int step) const {
    // Hidden tabs (statements taken off the list) are passed over; the last leads to the first.
    const int count = m_sheets->count();
    for (int i = 1; i < count; ++i) {
        // The double modulo keeps the index in range when stepping back: current 0, step -1 and
        // count 4 give (-1 % 4 + 4) % 4 = 3. Each other tab is tried once; with none visible, the
        // current one stays.
        const int index = ((m_sheets->currentIndex() + step * i) % count + count) % count;
        if (m_sheets->isTabVisible(index)) {
            m_sheets->setCurrentIndex(index);
            return;
        }
    }
}
