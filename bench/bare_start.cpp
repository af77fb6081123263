// quillmark_bare_start: a program that makes its QCoreApplication and ends, the floor of the
// start-up of any Qt program without a window.
#include <QCoreApplication>

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    return 0;
}
