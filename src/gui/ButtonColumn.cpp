#include "gui/ButtonColumn.h"

#include <QPushButton>

ButtonColumn::ButtonColumn(QWidget* parent) : QWidget(parent) {}

void ButtonColumn::addButtons(const QStringList& captions) {
    for (const QString& caption : captions) {
        auto* button = new QPushButton(caption, this);
        button->setCursor(cursor());
        m_buttons.append(button);
    }
    layOutButtons();
}

void ButtonColumn::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOutButtons();
}

void ButtonColumn::layOutButtons() {
    if (m_buttons.isEmpty())
        return;
    const int height = this->height() / int(m_buttons.size());
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setGeometry(0, i * height, width(), height);
}
