#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {

// Opens the window that `slot` keeps, made by `make`, or, while it is still open, brings it
// forward as it is (a minimized one is restored, a maximized one stays maximized). Either way
// the window takes the keyboard at once, so a key typed right after the menu reaches it. The
// window deletes itself when closed, which clears the slot.
template <class W, class F> void openOrBringForward(QPointer<W>& slot, F make) {
    if (!slot) {
        slot = make();
    }
    slot->setWindowState(slot->windowState() & ~Qt::WindowMinimized);
    slot->show();
    slot->raise();
    slot->activateWindow();
}

} // namespace ui
