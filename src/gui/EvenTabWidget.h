#pragma once

#include <QTabWidget>

// A tab control whose tabs are each its width div (its number of pages + 1) wide, however it is
// resized, or as wide as their captions need: the main window's pages.
class EvenTabWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit EvenTabWidget(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class TabBar;
    TabBar* m_tabBar;
};
