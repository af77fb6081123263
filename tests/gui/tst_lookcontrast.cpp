/*
 * Checks, for every look the app offers, that list colours and drawn controls reach fixed contrast
 * ratios. readable takes colour pairs straight from listColours of the applied palette and
 * compares their ratio with the row's threshold. indicatorsStandOut instead renders each control
 * with the active QStyle into an image, finds the background colour it sits on, and measures the
 * control's most contrasting pixel. Both tests need the order of their enums to match the arrays
 * those enums index, and each applies the look before it reads the application palette and style.
 */
#include "core/text/AppTexts.h"
#include "gui/AppStyle.h"
#include "gui/ListColours.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

// In every look a list line's text is readable on each background it can have (4.5:1), and
// its grid lines and sort marks stand out (3:1), as do the tick boxes, radio buttons, combo box
// arrows and scroll bar handles the lists and the settings draw.
class TestLookContrast : public QObject {
    Q_OBJECT

private slots:
    void readable_data();
    void readable();
    void indicatorsStandOut_data();
    void indicatorsStandOut();
};

namespace {

// Row kinds for readable; each value indexes the colours array there, so this order and that array
// must match entry for entry.
enum Pair {
    Plain,
    OddRow,
    EvenRow,
    EvenColumn,
    Selected,
    SelectedUnfocused,
    GridLine,
    SortMarkOnHeader,
    SortMarkOnList,
    FocusMark
};

} // namespace

void TestLookContrast::readable_data() {
    QTest::addColumn<QString>("look");
    QTest::addColumn<int>("pair");
    QTest::addColumn<double>("least");
    // Text pairs are held to 4.5 and marks to 3.0; each look in AppTexts::styleNames yields ten
    // rows, so a look added to that list is covered without a change here.
    const std::pair<const char*, Pair> texts[] = {
        {"plain line", Plain},        {"odd row stripe", OddRow},
        {"even row stripe", EvenRow}, {"even column stripe", EvenColumn},
        {"selected line", Selected},  {"selected line, list not focused", SelectedUnfocused}};
    const std::pair<const char*, Pair> marks[] = {{"grid line", GridLine},
                                                  {"sort mark on the header", SortMarkOnHeader},
                                                  {"sort mark on the list", SortMarkOnList},
                                                  {"focus mark", FocusMark}};
    for (const QString& look : AppTexts::styleNames) {
        for (const auto& [name, pair] : texts)
            QTest::addRow("%s: %s", qPrintable(look), name) << look << int(pair) << 4.5;
        for (const auto& [name, pair] : marks)
            QTest::addRow("%s: %s", qPrintable(look), name) << look << int(pair) << 3.0;
    }
}

void TestLookContrast::readable() {
    QFETCH(QString, look);
    QFETCH(int, pair);
    QFETCH(double, least);
    // The look must be applied first, since every colour below is read from the application
    // palette it sets.
    QVERIFY(applyLook(look));
    QPalette palette = QApplication::palette();
    // Selected and SelectedUnfocused map to the same colour pair below; only this switch to the
    // Inactive group makes them differ, so listColours returns the colours a list shows when it
    // lacks focus.
    if (pair == SelectedUnfocused)
        palette.setCurrentColorGroup(QPalette::Inactive);
    const ListColours c = listColours(palette);
    // Indexed by Pair, so entry n belongs to enum value n; EvenRow is checked against buttonFace,
    // and the two sort-mark rows test sortMarkEdge against header and against base.
    const std::pair<QColor, QColor> colours[] = {
        {c.text, c.base},         {c.text, c.rowStripe},        {c.text, c.buttonFace},
        {c.text, c.columnStripe}, {c.selectedText, c.selected}, {c.selectedText, c.selected},
        {c.grid, c.base},         {c.sortMarkEdge, c.header},   {c.sortMarkEdge, c.base},
        {c.focusMark, c.base}};
    const auto [front, back] = colours[pair];
    const double ratio = contrastRatio(front, back);
    // On failure the message names both colours and gives the ratio to two places, so a ratio of
    // 4.2 prints as 4.20:1.
    if (ratio < least)
        QFAIL(qPrintable(
            QStringLiteral("%1 on %2: %3:1").arg(front.name(), back.name()).arg(ratio, 0, 'f', 2)));
}

namespace {

// Indicator kinds; the first seven also index the backs array in indicatorsStandOut, and that test
// tells tick boxes from the rest by comparing with TickBoxOnSelectedLine, so a new box kind must
// go before that value.
enum Indicator {
    SettingsTickBox,
    SettingsRadio,
    TickBoxOnLine,
    TickBoxOnOddRow,
    TickBoxOnEvenRow,
    TickBoxOnEvenColumn,
    TickBoxOnSelectedLine,
    ComboArrow,
    ScrollHandle
};

// The colour most pixels of the area have, leaving out those of a part of it.
QColor commonColour(const QImage& image, const QRect& area, const QRect& leftOut = {}) {
    // Keyed by the full QRgb value, so colours that differ only slightly are counted apart; the
    // default leftOut is a null rectangle, which contains no point, so then every pixel of the
    // area counts.
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!leftOut.contains(x, y))
                ++counts[image.pixel(x, y)];
    // Only a strictly larger count replaces the choice, so a tie goes to whichever colour the hash
    // yields first, and an empty area leaves common at its start value.
    QRgb common = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count)
        if (count.value() > counts.value(common))
            common = count.key();
    return QColor::fromRgb(common);
}

// How far the indicator's clearest pixel stands out from its background.
double standingOut(const QImage& image, const QRect& indicator, const QColor& back) {
    // Starts at 1, so the result never falls below it; taking the maximum over all pixels means
    // that one clearly contrasting pixel, such as an outline, is enough to pass.
    double most = 1;
    for (int y = indicator.top(); y <= indicator.bottom(); ++y)
        for (int x = indicator.left(); x <= indicator.right(); ++x)
            most = std::max(most, contrastRatio(QColor::fromRgb(image.pixel(x, y)), back));
    return most;
}

} // namespace

void TestLookContrast::indicatorsStandOut_data() {
    QTest::addColumn<QString>("look");
    QTest::addColumn<int>("indicator");
    const std::pair<const char*, Indicator> indicators[] = {
        {"tick box on the settings", SettingsTickBox},
        {"radio button on the settings", SettingsRadio},
        {"tick box on a line", TickBoxOnLine},
        {"tick box on an odd row stripe", TickBoxOnOddRow},
        {"tick box on an even row stripe", TickBoxOnEvenRow},
        {"tick box on a column stripe", TickBoxOnEvenColumn},
        {"tick box on a selected line", TickBoxOnSelectedLine},
        {"combo box arrow", ComboArrow},
        {"scroll bar handle", ScrollHandle}};
    // Nine rows per look, one for each indicator kind.
    for (const QString& look : AppTexts::styleNames)
        for (const auto& [name, indicator] : indicators)
            QTest::addRow("%s: %s", qPrintable(look), name) << look << int(indicator);
}

// Each drawn unticked, as the style draws it, on the background it has in the window.
void TestLookContrast::indicatorsStandOut() {
    QFETCH(QString, look);
    QFETCH(int, indicator);
    QVERIFY(applyLook(look));
    const QPalette palette = QApplication::palette();
    const ListColours c = listColours(palette);
    const QStyle* style = QApplication::style();
    // 160 by 40 pixels holds the largest drawing below, the 160-wide scroll bar, as well as the
    // 120 by 28 combo box and the indicator placed at (4, 4).
    QImage image(160, 40, QImage::Format_RGB32);
    QPainter painter(&image);
    QRect drawn;
    QColor back;
    // Relies on enum order: every value up to TickBoxOnSelectedLine is a tick box or radio button,
    // drawn on a plain fill of its background.
    if (indicator <= TickBoxOnSelectedLine) {
        // Indexed by Indicator and matching its first seven values; the two settings kinds sit on
        // the window colour, and the even row uses buttonFace as in readable.
        const QColor backs[] = {palette.color(QPalette::Window),
                                palette.color(QPalette::Window),
                                c.base,
                                c.rowStripe,
                                c.buttonFace,
                                c.columnStripe,
                                c.selected};
        back = backs[indicator];
        image.fill(back);
        drawn = QRect(4, 4, style->pixelMetric(QStyle::PM_IndicatorWidth),
                      style->pixelMetric(QStyle::PM_IndicatorHeight));
        if (indicator == SettingsTickBox || indicator == SettingsRadio) {
            QStyleOptionButton option;
            option.palette = palette;
            option.rect = drawn;
            // State_Off asks for the unticked look, which must stand out with no tick mark to help
            // it.
            option.state = QStyle::State_Enabled | QStyle::State_Off;
            style->drawPrimitive(indicator == SettingsRadio ? QStyle::PE_IndicatorRadioButton
                                                            : QStyle::PE_IndicatorCheckBox,
                                 &option, &painter);
        } else {
            QStyleOptionViewItem option;
            option.palette = palette;
            option.rect = drawn;
            option.state = QStyle::State_Enabled | QStyle::State_Off;
            // The box on a selected line is drawn with State_Selected, so the style renders it in
            // its selected state over c.selected.
            if (indicator == TickBoxOnSelectedLine)
                option.state |= QStyle::State_Selected;
            option.features = QStyleOptionViewItem::HasCheckIndicator;
            option.checkState = Qt::Unchecked;
            style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &option, &painter);
        }
    } else if (indicator == ComboArrow) {
        image.fill(palette.color(QPalette::Window));
        QStyleOptionComboBox option;
        option.palette = palette;
        option.rect = QRect(0, 0, 120, 28);
        option.state = QStyle::State_Enabled;
        option.subControls = QStyle::SC_All;
        style->drawComplexControl(QStyle::CC_ComboBox, &option, &painter);
        // The arrow against the face it is drawn on.
        drawn = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow);
        // Most pixels in the arrow's own rectangle belong to the face, so their commonest colour
        // serves as the background that the arrow is measured against.
        back = commonColour(image, drawn);
    } else {
        image.fill(palette.color(QPalette::Window));
        QStyleOptionSlider option;
        option.palette = palette;
        option.orientation = Qt::Horizontal;
        option.rect = QRect(0, 0, 160, style->pixelMetric(QStyle::PM_ScrollBarExtent));
        option.state = QStyle::State_Enabled | QStyle::State_Horizontal;
        option.subControls = QStyle::SC_All;
        option.minimum = 0;
        option.maximum = 100;
        option.pageStep = 20;
        // A range of 0 to 100, a page step of 20 and a position of 40 put the handle clear of both
        // ends of the groove, which leaves groove pixels on either side of it.
        option.sliderPosition = option.sliderValue = 40;
        style->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter);
        drawn = style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider);
        // The groove's commonest colour, with the handle's rectangle left out, is the track that
        // the handle must stand out from.
        back = commonColour(
            image, style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove),
            drawn);
    }
    // The painter is ended before any pixel is read, so all drawing is complete on the image.
    painter.end();
    const double ratio = standingOut(image, drawn, back);
    // The message gives the best ratio found to two places and the name of the background colour.
    QVERIFY2(ratio >= 3.0,
             qPrintable(QStringLiteral("%1:1 on %2").arg(ratio, 0, 'f', 2).arg(back.name())));
}

QTEST_MAIN(TestLookContrast)
#include "tst_lookcontrast.moc"
