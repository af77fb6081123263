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

#include <algorithm>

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

// Every look draws a list's grid lines in a colour that stands out from the list. On Fusion the
// edges of tick boxes and radio buttons and the scroll bars' handles are shades of the window
// colour, lost on a dark window and faint on a light one: they take a colour near the text.
class LookStyle : public QProxyStyle {
public:
    explicit LookStyle(QStyle* base)
        : QProxyStyle(base), m_fusion(base->name().compare(u"fusion", Qt::CaseInsensitive) == 0) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        switch (element) {
        case PE_FrameFocusRect:
            drawFocusMark(option, painter);
            return;
        case PE_IndicatorCheckBox:
        case PE_IndicatorRadioButton:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            // The accent's edge of keyboard focus stays.
            if (m_fusion &&
                !(option->state & State_HasFocus && option->state & State_KeyboardFocusChange))
                drawIndicatorEdge(element, option, painter);
            return;
        case PE_IndicatorItemViewItemCheck:
            // The plain styles draw a line's tick box as bare lines in the text's colour, lost on
            // the selection's colour (and a ticked line is a selected one): it keeps the list's
            // own colour below it.
            if (!m_fusion && option->state & State_Selected)
                painter->fillRect(option->rect, option->palette.base());
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        default:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (m_fusion && control == CC_ScrollBar)
            drawScrollHandle(option, painter, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_Table_GridLineColor && option)
            return int(listColours(option->palette).grid.rgba());
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    // A focus mark as clear as the grid lines: the looks' own are faint on a list.
    static void drawFocusMark(const QStyleOption* option, QPainter* painter) {
        painter->save();
        painter->setPen(QPen(listColours(option->palette).focusMark, 1, Qt::DashLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
        painter->restore();
    }

    // Over Fusion's own edge, on its outline.
    static void drawIndicatorEdge(PrimitiveElement element, const QStyleOption* option,
                                  QPainter* painter) {
        const QRect rect = option->rect;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const ListColours colours = listColours(option->palette);
        // A ticked line is a selected one: its box's edge is drawn as its text.
        painter->setPen(option->state & State_Selected ? colours.selectedText : colours.indicator);
        painter->setBrush(Qt::NoBrush);
        if (element == PE_IndicatorCheckBox) {
            painter->translate(0.5, 0.5);
            painter->drawRect(rect.adjusted(0, 0, -1, -1));
        } else {
            const qreal radius = (rect.width() + (rect.width() + 1) % 2) / 2.0 - 1;
            painter->drawEllipse(QPointF(rect.center() + QPoint(1, 1)), radius, radius);
        }
        painter->restore();
    }

    // A plain bar inside the handle's place; the text's colour while it is under the mouse or
    // dragged.
    void drawScrollHandle(const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (!bar || !(bar->subControls & SC_ScrollBarSlider))
            return;
        QRect handle = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget);
        const int inset = std::max(
            2, (bar->orientation == Qt::Horizontal ? handle.height() : handle.width()) / 4);
        handle = bar->orientation == Qt::Horizontal ? handle.adjusted(1, inset, -1, -inset)
                                                    : handle.adjusted(inset, 1, -inset, -1);
        if (handle.isEmpty())
            return;
        const ListColours colours = listColours(option->palette);
        const bool active = bar->activeSubControls & SC_ScrollBarSlider &&
                            bar->state & (State_MouseOver | State_Sunken);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(active ? colours.text : colours.indicator);
        const qreal radius = std::min(handle.width(), handle.height()) / 2.0;
        painter->drawRoundedRect(QRectF(handle), radius, radius);
        painter->restore();
    }

    bool m_fusion;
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
