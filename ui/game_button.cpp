/*
 * A push button that records when a press reached it and lets Enter work as Space does. Key and
 * mouse presses run inside reached(), which takes the time before Qt's handler emits pressed(), so
 * a slot that calls press() gets the instant of arrival. Enter is translated on release too, or
 * the button would stay down.
 */
#include "ui/game_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <utility>

namespace ui {

namespace {

bool isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Hands Enter to the button's own handler as Space, which presses on the way down.
template <class Handler> void asSpace(QKeyEvent* event, Handler handle) {
    QKeyEvent space(event->type(), Qt::Key_Space, event->modifiers(), QStringLiteral(" "),
                    event->isAutoRepeat());
    handle(&space);
    event->setAccepted(space.isAccepted());
}

} // namespace

GameButton::GameButton(QWidget* parent, SteadyNow now)
    : QPushButton(parent), now_(std::move(now)) {}

// Outside a press nothing is held, and the current time is the answer.
duel::Press GameButton::press() const {
    return reached_.value_or(now_());
}

template <class Handler> void GameButton::reached(Handler handle) {
    reached_ = now_();
    handle();
    reached_.reset();
}

void GameButton::keyPressEvent(QKeyEvent* event) {
    reached([&] {
        if (isEnter(event)) {
            return asSpace(event, [this](QKeyEvent* space) { QPushButton::keyPressEvent(space); });
        }
        QPushButton::keyPressEvent(event);
    });
}

void GameButton::keyReleaseEvent(QKeyEvent* event) {
    if (isEnter(event)) {
        return asSpace(event, [this](QKeyEvent* space) { QPushButton::keyReleaseEvent(space); });
    }
    QPushButton::keyReleaseEvent(event);
}

void GameButton::mousePressEvent(QMouseEvent* event) {
    reached([&] { QPushButton::mousePressEvent(event); });
}

void GameButton::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    // Styles such as Fusion draw the focus frame only with this flag, which otherwise depends on
    // keyboard use.
    if (hasFocus()) {
        option.state |= QStyle::State_KeyboardFocusChange;
    }
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, option);
}

} // namespace ui
