#include "ui/game_button.h"

#include <QKeyEvent>

namespace ui {

namespace {

bool isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

QKeyEvent asSpace(const QKeyEvent* event) {
    return QKeyEvent(event->type(), Qt::Key_Space, event->modifiers(), QStringLiteral(" "),
                     event->isAutoRepeat());
}

} // namespace

void GameButton::keyPressEvent(QKeyEvent* event) {
    if (isEnter(event)) {
        QKeyEvent space = asSpace(event);
        QPushButton::keyPressEvent(&space);
        event->setAccepted(space.isAccepted());
        return;
    }
    QPushButton::keyPressEvent(event);
}

void GameButton::keyReleaseEvent(QKeyEvent* event) {
    if (isEnter(event)) {
        QKeyEvent space = asSpace(event);
        QPushButton::keyReleaseEvent(&space);
        event->setAccepted(space.isAccepted());
        return;
    }
    QPushButton::keyReleaseEvent(event);
}

} // namespace ui
