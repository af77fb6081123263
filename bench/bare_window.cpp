// quillmark_bare_window: an empty Qt main window until its first paint, the floor of any Qt
// window's start.
#include "FirstPaint.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    endAtFirstPaint();
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    return QApplication::exec();
}
