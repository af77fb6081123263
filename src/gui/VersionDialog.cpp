/*
 * A fixed-size dialog with the program icon, the version text as selectable plain text and an OK
 * button. When asked, it paints its whole background as a white-to-colour gradient whose colour
 * and direction are drawn once, at construction.
 */
#include "gui/VersionDialog.h"

#include "core/text/AppTexts.h"
#include "gui/ProgramIconImage.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

VersionDialog::VersionDialog(QWidget* parent, const QString& text, bool paintGradient)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_paintGradient(paintGradient) {
    // One random value gives both colour and direction: e.g. 0x123456 gives red 0x56, green 0x34
    // and blue 0x12, and, being even, a top-to-bottom gradient.
    const quint32 value = QRandomGenerator::global()->bounded(0xFFFFFFu);
    // The colour's bytes are blue, green and red from the top down, as the value is read there.
    m_colour = QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
    m_downward = value % 2 == 0;
    setWindowTitle(AppTexts::title);
    setObjectName(QStringLiteral("VersionDialog"));
    auto* icon = new QLabel(this);
    icon->setPixmap(programIconImage().pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);
    auto* message = new QLabel(this);
    message->setObjectName(QStringLiteral("VersionText"));
    message->setTextFormat(Qt::PlainText);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The text's lines end in CR LF, which a label would show as blank lines.
    message->setText(QString(text).remove(u'\r').chopped(1));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setCursor(Qt::PointingHandCursor);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(12);
    row->addWidget(message, 1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addWidget(ok, 0, Qt::AlignHCenter);
    // The dialog takes its layout's size and cannot be resized.
    column->setSizeConstraint(QLayout::SetFixedSize);
}

void VersionDialog::paintEvent(QPaintEvent* event) {
    if (!m_paintGradient) {
        QDialog::paintEvent(event);
        return;
    }
    const QRectF area = rect();
    // White starts at the top-left corner, and the colour ends at the bottom-left or top-right
    // one.
    QLinearGradient gradient(area.topLeft(), m_downward ? area.bottomLeft() : area.topRight());
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, m_colour);
    QPainter(this).fillRect(area, gradient);
}
