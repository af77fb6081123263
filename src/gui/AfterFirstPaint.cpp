#include "gui/AfterFirstPaint.h"

#include <QEvent>
#include <QWidget>

namespace {

class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget& window, std::function<void()> work)
        : QObject(&window), m_work(std::move(work)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window shown minimised paints only when restored: its work need not wait for that.
        const bool shownMinimized =
            event->type() == QEvent::Show && static_cast<QWidget*>(watched)->isMinimized();
        if (event->type() == QEvent::Paint || shownMinimized) {
            watched->removeEventFilter(this);
            // Queued, so that the rest of the window paints and reaches the screen first.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_work();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_work;
};

} // namespace

void afterFirstPaint(QWidget& window, std::function<void()> work) {
    new FirstPaintWatcher(window, std::move(work));
}
