// quillmark_first_paint [--bare | FILE...]: shows a window and ends the process right after
// its first paint, for timing the whole process. With --bare an empty main window, the floor
// of any Qt window; else Quillmark's window with the files given, as the program starts it.
#include "core/opening/CommandLineFiles.h"
#include "core/opening/StatementPrefetch.h"
#include "gui/WindowMain.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>

#include <cstdlib>
#include <cstring>

namespace {

// Sees every event of the program; the first paint ends it once the painting is through.
class EndAtFirstPaint : public QObject {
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

void watchForFirstPaint() {
    QCoreApplication::instance()->installEventFilter(new EndAtFirstPaint);
}

} // namespace

int main(int argc, char** argv) {
    // Called as the application object is made, which the window's own start-up does.
    qAddPreRoutine(watchForFirstPaint);
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0) {
        QApplication app(argc, argv);
        QMainWindow window;
        window.show();
        return QApplication::exec();
    }
    // As the program does before it loads the window's module.
    return quillmark_run_window(argc, argv,
                                new StatementPrefetch(windowFiles(programArguments(argc, argv))));
}
