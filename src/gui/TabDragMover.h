#pragma once

#include <QObject>
#include <QPoint>

class QTabBar;

// Moves a tab to the tab it is dragged onto; a drop outside every tab changes nothing. Qt's own
// movable tabs would move a tab dropped past the last one.
class TabDragMover : public QObject {
public:
    explicit TabDragMover(QTabBar* tabBar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTabBar* m_tabBar;
    QPoint m_pressedAt;
    bool m_pressed = false;
    bool m_dragging = false;
};
