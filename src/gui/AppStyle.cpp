#include "gui/AppStyle.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

void applyPolarLightStyle() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(243, 243, 243));
    palette.setColor(QPalette::WindowText, QColor(27, 27, 27));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(249, 249, 249));
    palette.setColor(QPalette::Text, QColor(27, 27, 27));
    palette.setColor(QPalette::Button, QColor(251, 251, 251));
    palette.setColor(QPalette::ButtonText, QColor(27, 27, 27));
    palette.setColor(QPalette::Highlight, QColor(0, 95, 184));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, Qt::white);
    palette.setColor(QPalette::ToolTipText, QColor(27, 27, 27));
    palette.setColor(QPalette::PlaceholderText, QColor(120, 120, 120));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(160, 160, 160));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(160, 160, 160));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(160, 160, 160));
    QApplication::setPalette(palette);
}
