#pragma once

#include "forms/form.h"

#include <QEventLoop>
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

// Shows a window that blocks the others (its table made it application-modal) and returns once
// it has closed; the window is gone then.
inline void showUntilClosed(QWidget* window) {
    QEventLoop untilClosed;
    QObject::connect(window, &QObject::destroyed, &untilClosed, &QEventLoop::quit);
    window->show();
    untilClosed.exec();
}

// Opens the window of `form` as its table says: one that blocks the others returns once it has
// closed; one beside the main window, kept by `slot`, is brought forward while it is open.
template <class F>
void openAsTheTableSays(const forms::Form& form, QPointer<QWidget>& slot, F make) {
    if (form.opens == forms::Opens::blocking) {
        return showUntilClosed(make());
    }
    openOrBringForward(slot, make);
}

} // namespace ui
