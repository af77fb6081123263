#include "gui/ResizeHook.h"

#include <QEvent>
#include <QWidget>

namespace {

// A widget's own layout has already placed its children when the widget's filters see the
// resize.
class ResizeFilter : public QObject {
public:
    ResizeFilter(QWidget* watched, std::function<void()> handler)
        : QObject(watched), m_handler(std::move(handler)) {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            m_handler();
        return false;
    }

private:
    std::function<void()> m_handler;
};

} // namespace

void onResize(QWidget* watched, std::function<void()> handler) {
    new ResizeFilter(watched, std::move(handler));
}
