#include "gui/TabDragMover.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>

TabDragMover::TabDragMover(QTabBar* tabBar) : QObject(tabBar), m_tabBar(tabBar) {
    tabBar->installEventFilter(this);
}

bool TabDragMover::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_tabBar)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // The press selects the tab first, so the dragged sheet is the active one. Qt selects on
        // the left button alone: any button selects here, so that the context menu's commands
        // act on the tab pointed at.
        const auto* press = static_cast<QMouseEvent*>(event);
        m_pressedAt = press->position().toPoint();
        if (press->button() != Qt::LeftButton) {
            if (const int index = m_tabBar->tabAt(m_pressedAt); index >= 0)
                m_tabBar->setCurrentIndex(index);
        }
        m_pressed = true;
        m_dragging = false;
        return false;
    }
    case QEvent::MouseMove: {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (m_pressed && !m_dragging &&
            (at - m_pressedAt).manhattanLength() >= QApplication::startDragDistance()) {
            m_dragging = true;
            m_tabBar->setCursor(Qt::DragMoveCursor);
        }
        return m_dragging;
    }
    case QEvent::MouseButtonRelease: {
        m_pressed = false;
        if (!m_dragging)
            return false;
        m_dragging = false;
        m_tabBar->unsetCursor();
        const int from = m_tabBar->currentIndex();
        const int to = m_tabBar->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (from >= 0 && to >= 0 && to != from)
            m_tabBar->moveTab(from, to);
        return true;
    }
    default:
        return false;
    }
}
