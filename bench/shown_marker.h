#pragma once

class QWidget;

namespace bench {

// The line a watched program prints on stdout once its window is on screen.
inline constexpr const char* shownMarker = "shown";

// Prints the marker after the window's first paint has been done and flushed: a zero timer
// queued from the first paint event runs once that whole pass is over. Call before show().
void announceWhenShown(QWidget& window);

} // namespace bench
