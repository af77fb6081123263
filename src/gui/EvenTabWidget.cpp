#include "gui/EvenTabWidget.h"

#include <QTabBar>

#include <algorithm>

class EvenTabWidget::TabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

    void setTabWidth(int width) {
        if (width == m_width)
            return;
        m_width = width;
        // The bar keeps its tabs' sizes until something it knows of changes; this one does.
        setIconSize(iconSize());
    }

protected:
    QSize tabSizeHint(int index) const override {
        // Never narrower than its caption ("点検 (12)" on a small window).
        QSize size = QTabBar::tabSizeHint(index);
        size.setWidth(std::max(size.width(), m_width));
        return size;
    }

private:
    int m_width = 0;
};

EvenTabWidget::EvenTabWidget(QWidget* parent) : QTabWidget(parent), m_tabBar(new TabBar(this)) {
    setTabBar(m_tabBar);
}

void EvenTabWidget::resizeEvent(QResizeEvent* event) {
    m_tabBar->setTabWidth(width() / (count() + 1));
    QTabWidget::resizeEvent(event);
}
