// quillmark_store_time FILE LINES [off]: Quillmark's window started empty as the program starts
// it; a second after it first paints, FILE (a statement of LINES lines) is dropped on it, as a
// user drops a statement. Prints, in milliseconds, how long the statement took to load (from the
// drop until a list holding its lines has painted) and when the statement library had stored it
// (when its thread told the window), counted from that paint. With "off", the library is made
// with storing turned off first, and only the load is timed.
#include "WindowStart.h"

#include "library/LibraryLocation.h"
#include "library/LibraryStore.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

QString statementFile;
int lineCount = 0;

class Watcher : public QObject {
public:
    explicit Watcher(bool storing) : m_storing(storing) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted(watched);
        // The library's thread hands its news to the window as calls queued to its keeper.
        if (event->type() == QEvent::MetaCall && m_dropped && m_storedMs < 0 &&
            qstrcmp(watched->metaObject()->className(), "LibraryKeeper") == 0) {
            m_storedMs = sinceDrop();
            reportWhenDone();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    double sinceDrop() const { return double(m_clock.nsecsElapsed()) / 1e6; }
    void painted(QObject* watched) {
        if (!m_windowShown) {
            m_windowShown = true;
            QTimer::singleShot(1000, this, &Watcher::drop);
            return;
        }
        const auto* view = qobject_cast<QAbstractItemView*>(watched->parent());
        if (m_dropped && m_loadMs < 0 && view && view->model() &&
            view->model()->rowCount() >= lineCount) {
            m_loadMs = sinceDrop();
            reportWhenDone();
        }
    }
    void reportWhenDone() {
        if (m_loadMs < 0 || (m_storing && m_storedMs < 0))
            return;
        if (m_storing)
            std::printf("loaded %.1f ms, stored %.1f ms after\n", m_loadMs, m_storedMs - m_loadMs);
        else
            std::printf("loaded %.1f ms\n", m_loadMs);
        std::fflush(stdout);
        std::_Exit(0);
    }
    void drop() {
        QWidget* window = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!window && top->isVisible())
                window = top;
        }
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(statementFile)});
        // Qt takes a drop only where a drag entered.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(window, &enter);
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        m_dropped = true;
        m_clock.start();
        QCoreApplication::sendEvent(window, &event);
    }

    const bool m_storing;
    QElapsedTimer m_clock;
    double m_loadMs = -1;
    double m_storedMs = -1;
    bool m_windowShown = false;
    bool m_dropped = false;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4 || (argc == 4 && qstrcmp(argv[3], "off") != 0)) {
        std::fprintf(stderr, "usage: quillmark_store_time FILE LINES [off]\n");
        return 2;
    }
    statementFile = QString::fromLocal8Bit(argv[1]);
    lineCount = std::atoi(argv[2]);
    static bool storing = argc == 3;
    if (!storing) {
        LibraryStore library(libraryPath());
        if (library.open(LibraryStore::Mode::readWrite) != LibraryStore::Opened::fine ||
            !library.setKeepsStatements(false)) {
            std::fprintf(stderr, "cannot make the library\n");
            return 1;
        }
    }
    qAddPreRoutine([] { QCoreApplication::instance()->installEventFilter(new Watcher(storing)); });
    char* windowArguments[] = {argv[0], nullptr};
    return runWindowAsTheProgramDoes(1, windowArguments);
}
