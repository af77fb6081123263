#pragma once

#include <QCoreApplication>
#include <QEvent>

#include <cstdlib>

// Ends the process right after the first paint of any window, for timing a start to what the
// user first sees. Call before the application object is made.
inline void endAtFirstPaint() {
    // Sees every event of the program; the first paint ends it once the painting is through.
    class Watcher : public QObject {
    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint && !m_painted) {
                m_painted = true;
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [] { std::_Exit(0); }, Qt::QueuedConnection);
            }
            return QObject::eventFilter(watched, event);
        }

    private:
        bool m_painted = false;
    };
    qAddPreRoutine([] { QCoreApplication::instance()->installEventFilter(new Watcher); });
}
