/*
 * Watches a window for its first paint event and prints the marker line once, from a callback
 * queued on the event loop.
 */
#include "bench/shown_marker.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace bench {

namespace {

class FirstPaint : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !announced_) {
            announced_ = true;
            QTimer::singleShot(0, this, [] {
                std::printf("%s\n", shownMarker);
                // Output to a pipe is buffered, so without the flush a watching process could wait
                // long for the line.
                std::fflush(stdout);
            });
        }
        return false;
    }

  private:
    bool announced_ = false;
};

} // namespace

void announceWhenShown(QWidget& window) {
    // The window is the filter's parent and deletes it.
    window.installEventFilter(new FirstPaint(&window));
}

} // namespace bench
