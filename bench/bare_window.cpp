// quillmark_bare_window: a Qt main window showing one Japanese label until its first paint, the
// floor of any Japanese Qt window's start (its fonts included).
#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    endAtFirstPaint();
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("今回のお支払日"), &window));
    window.show();
    return QApplication::exec();
}
