/*
 * Lays out its buttons by hand instead of through a layout: each resize divides the column's
 * height evenly among them, in the order they were added.
 */
#include "gui/ButtonColumn.h"

#include <QPushButton>

#include <algorithm>

ButtonColumn::ButtonColumn(QWidget* parent) : QWidget(parent) {}

void ButtonColumn::addButtons(const QStringList& captions) {
    for (const QString& caption : captions) {
        auto* button = new QPushButton(caption, this);
        button->setCursor(cursor());
        m_buttons.append(button);
    }
    // Tells any enclosing layout that the minimum size hint has changed with the new buttons.
    updateGeometry();
    layOutButtons();
}

QSize ButtonColumn::minimumSizeHint() const {
    QSize least;
    for (const QPushButton* button : m_buttons) {
        const QSize hint = button->sizeHint();
        // The widest hint and the sum of the heights: hints of 80x30 and 100x25 give 100x55.
        least = QSize(std::max(least.width(), hint.width()), least.height() + hint.height());
    }
    return least;
}

void ButtonColumn::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOutButtons();
}

void ButtonColumn::layOutButtons() {
    if (m_buttons.isEmpty())
        return;
    // Integer division: 100 px shared by 3 buttons gives 33 each, leaving the bottom pixel empty.
    const int height = this->height() / int(m_buttons.size());
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setGeometry(0, i * height, width(), height);
}
