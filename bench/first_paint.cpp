// quillmark_first_paint FILE...: Quillmark's window with the files given, started as the
// program starts it (the files read ahead, then the window's module loaded), until it first
// paints with the statements shown: the summary list holds a row.
#include "WindowStart.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>

#include <cstdlib>

namespace {

class Watcher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_shown && statementsShown()) {
            m_shown = true;
            // Ends once this paint is through.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool statementsShown() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            const auto* summary =
                window->findChild<QAbstractItemView*>(QStringLiteral("ListView0"));
            if (summary && summary->isVisible() && summary->model() &&
                summary->model()->rowCount() > 0)
                return true;
        }
        return false;
    }
    bool m_shown = false;
};

} // namespace

int main(int argc, char** argv) {
    qAddPreRoutine([] { QCoreApplication::instance()->installEventFilter(new Watcher); });
    return runWindowAsTheProgramDoes(argc, argv);
}
