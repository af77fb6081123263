#include "gui/AppStyle.h"

#include "core/text/AppTexts.h"
#include "gui/ListColours.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

enum Look { PolarLight, PolarDark, Flat, Desktop };

struct Colours {
    QColor window, text, base, alternateBase, button, highlight, highlightedText, disabled;
};

QPalette paletteOf(const Colours& c) {
    QPalette palette;
    palette.setColor(QPalette::Window, c.window);
    palette.setColor(QPalette::WindowText, c.text);
    palette.setColor(QPalette::Base, c.base);
    palette.setColor(QPalette::AlternateBase, c.alternateBase);
    palette.setColor(QPalette::Text, c.text);
    palette.setColor(QPalette::Button, c.button);
    palette.setColor(QPalette::ButtonText, c.text);
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Highlight, c.highlight);
    palette.setColor(QPalette::HighlightedText, c.highlightedText);
    palette.setColor(QPalette::ToolTipBase, c.base);
    palette.setColor(QPalette::ToolTipText, c.text);
    palette.setColor(QPalette::Link, c.highlight);
    palette.setColor(QPalette::PlaceholderText, c.disabled);
    for (const QPalette::ColorRole role :
         {QPalette::ButtonText, QPalette::WindowText, QPalette::Text, QPalette::HighlightedText})
        palette.setColor(QPalette::Disabled, role, c.disabled);
    // Fusion shades its frames and bevels from these.
    palette.setColor(QPalette::Light, c.button.lighter(125));
    palette.setColor(QPalette::Midlight, c.button.lighter(110));
    palette.setColor(QPalette::Mid, c.button.darker(130));
    palette.setColor(QPalette::Dark, c.button.darker(160));
    palette.setColor(QPalette::Shadow, c.window.darker(300));
    return palette;
}

const Colours polarLight{{243, 243, 243}, {27, 27, 27}, {255, 255, 255}, {249, 249, 249},
                         {251, 251, 251}, {0, 95, 184}, Qt::white,       {160, 160, 160}};
const Colours polarDark{{32, 32, 32}, {240, 240, 240}, {43, 43, 43}, {50, 50, 50},
                        {55, 55, 55}, {0, 103, 192},   Qt::white,    {120, 120, 120}};
const Colours flatLight{{240, 240, 240}, {0, 0, 0},     {255, 255, 255}, {246, 246, 246},
                        {225, 225, 225}, {0, 103, 192}, Qt::white,       {160, 160, 160}};

// A selected line's text readable on its highlight (4.5:1), whatever the desktop's palette: the
// highlight is darkened under light text, lightened under dark.
void makeHighlightReadable(QPalette& palette) {
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = palette.color(group, QPalette::HighlightedText);
        QColor highlight = palette.color(group, QPalette::Highlight);
        const bool lightText = text.lightness() >= 128;
        for (int step = 0; step < 20 && contrastRatio(text, highlight) < 4.5; ++step)
            highlight = lightText ? highlight.darker(110) : highlight.lighter(110);
        palette.setColor(group, QPalette::Highlight, highlight);
    }
}

// Every look draws a list's grid lines in a colour that stands out from the list.
class LookStyle : public QProxyStyle {
public:
    explicit LookStyle(QStyle* base) : QProxyStyle(base) {}

    // A focus mark as clear as the grid lines: the looks' own are faint on a list.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameFocusRect) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        painter->save();
        painter->setPen(QPen(listColours(option->palette).focusMark, 1, Qt::DashLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
        painter->restore();
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_Table_GridLineColor && option)
            return int(listColours(option->palette).grid.rgba());
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Buttons as plain rectangles: filled, with a one-pixel edge that takes the accent colour under
// the mouse and when pressed.
class FlatStyle : public LookStyle {
public:
    FlatStyle() : LookStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_PanelButtonCommand) {
            LookStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QPalette& palette = option->palette;
        const bool enabled = option->state & State_Enabled;
        const bool pressed = option->state & (State_Sunken | State_On);
        const bool hovered = enabled && (option->state & State_MouseOver);
        QColor fill = palette.color(QPalette::Button);
        QColor edge = palette.color(QPalette::Mid);
        if (pressed) {
            fill = palette.color(QPalette::Highlight).lighter(190);
            edge = palette.color(QPalette::Highlight);
        } else if (hovered) {
            fill = palette.color(QPalette::Highlight).lighter(210);
            edge = palette.color(QPalette::Highlight);
        }
        painter->save();
        painter->setPen(edge);
        painter->setBrush(fill);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

// The desktop's own style and palette, as Qt chose them before the program set its own look.
struct DesktopLook {
    QString style;
    QPalette palette;
};

const DesktopLook& desktopLook() {
    static const DesktopLook look{QApplication::style()->name(), QApplication::palette()};
    return look;
}

} // namespace

bool applyLook(const QString& name) {
    static int current = -1;
    const DesktopLook& desktop = desktopLook();
    const auto look = int(AppTexts::styleNames.indexOf(name));
    if (look < 0)
        return false;
    if (look == current)
        return true;
    QStyle* style = nullptr;
    QPalette palette;
    switch (look) {
    case PolarLight:
        style = QStyleFactory::create(QStringLiteral("Fusion"));
        palette = paletteOf(polarLight);
        break;
    case PolarDark:
        style = QStyleFactory::create(QStringLiteral("Fusion"));
        palette = paletteOf(polarDark);
        break;
    case Flat:
        style = new FlatStyle;
        palette = paletteOf(flatLight);
        break;
    default: {
        // Qt falls back on Fusion when the desktop names no style it has.
        const bool ownStyle = desktop.style.compare(u"fusion", Qt::CaseInsensitive) != 0;
        style = QStyleFactory::create(ownStyle ? desktop.style : QStringLiteral("Windows"));
        palette = ownStyle ? desktop.palette : style->standardPalette();
        break;
    }
    }
    if (!style)
        return false;
    if (look != Flat)
        style = new LookStyle(style);
    makeHighlightReadable(palette);
    QApplication::setStyle(style);
    QApplication::setPalette(palette);
    current = look;
    return true;
}
