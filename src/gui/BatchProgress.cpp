/*
 * Shows a batch's progress in the status bar only after a short delay, so a batch that ends
 * quickly never shows it. started() resets the counts and starts a single-shot timer. progress()
 * stores the latest file, count and name, and repaints only once the box is visible. When the
 * timer fires, show() paints the stored values and shows the box. finished() stops the timer and
 * hides the box.
 */
#include "gui/BatchProgress.h"

#include "core/text/AppTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

namespace {
// Half a second: when finished() comes sooner, the timer is stopped before it fires.
constexpr int showAfterMs = 500;
} // namespace

// The box, its bar and label, and this object are all children of the status bar, which owns and
// deletes them.
BatchProgress::BatchProgress(QStatusBar* statusBar)
    : QObject(statusBar), m_box(new QWidget(statusBar)), m_bar(new QProgressBar(m_box)),
      m_name(new QLabel(m_box)) {
    m_box->setObjectName(QStringLiteral("BatchProgress"));
    auto* layout = new QHBoxLayout(m_box);
    layout->setContentsMargins(0, 0, 0, 0);
    m_bar->setTextVisible(true);
    m_bar->setFormat(AppTexts::batchProgress);
    m_bar->setFixedWidth(160);
    m_name->setTextFormat(Qt::PlainText);
    layout->addWidget(m_bar);
    layout->addWidget(m_name);
    // The box stays hidden until the delay runs out; progress() reads isHidden() to decide whether
    // to repaint.
    m_box->hide();
    statusBar->addPermanentWidget(m_box);
    m_delay.setSingleShot(true);
    m_delay.setInterval(showAfterMs);
    connect(&m_delay, &QTimer::timeout, this, &BatchProgress::show);
}

// The counts are reset so that a timeout before the first progress() shows an empty bar rather
// than the previous batch's numbers.
void BatchProgress::started() {
    m_file = 0;
    m_count = 0;
    m_delay.start();
}

void BatchProgress::progress(int file, int count, const QString& name) {
    m_file = file;
    m_count = count;
    m_fileName = name;
    // While the box is hidden, the values are only stored; show() paints the latest of them when
    // the timer fires.
    if (!m_box->isHidden())
        show();
}

void BatchProgress::finished() {
    // The timer is stopped first so that a pending timeout cannot show the box after the batch is
    // over.
    m_delay.stop();
    m_box->hide();
}

void BatchProgress::show() {
    m_bar->setRange(0, m_count);
    m_bar->setValue(m_file);
    m_name->setText(m_fileName);
    m_box->show();
}
