/*
 * Watches the whole application for message boxes being shown, records their title and text, and
 * answers them from a timer. holdNext arms the delay and callbacks for a single box; eventFilter
 * takes them out as it uses them, so later boxes are answered without delay.
 */
#include "bench/box_answerer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace bench {

namespace {

void clickDefault(QMessageBox* box) {
    QAbstractButton* button = box->defaultButton();
    if (!button && !box->buttons().isEmpty()) {
        button = box->buttons().front();
    }
    if (button) {
        button->click();
    }
}

} // namespace

// The application object must exist before this one and outlive it.
BoxAnswerer::BoxAnswerer() {
    QCoreApplication::instance()->installEventFilter(this);
}

BoxAnswerer::~BoxAnswerer() {
    QCoreApplication::instance()->removeEventFilter(this);
}

void BoxAnswerer::holdNext(std::chrono::milliseconds hold, std::function<void()> onShown,
                           std::function<void()> beforeAnswer) {
    hold_ = hold;
    onShown_ = std::move(onShown);
    beforeAnswer_ = std::move(beforeAnswer);
}

bool BoxAnswerer::eventFilter(QObject* watched, QEvent* event) {
    auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(watched) : nullptr;
    if (!box) {
        return false;
    }
    seen_.push_back({box->windowTitle().toStdString(), box->text().toStdString()});
    if (onShown_) {
        std::exchange(onShown_, nullptr)();
    }
    // With box as the timer's context, destroying the box first cancels the answer, so the
    // captured pointer is not used afterwards.
    QTimer::singleShot(std::exchange(hold_, std::chrono::milliseconds(0)), Qt::PreciseTimer, box,
                       [box, beforeAnswer = std::exchange(beforeAnswer_, nullptr)] {
                           if (beforeAnswer) {
                               beforeAnswer();
                           }
                           clickDefault(box);
                       });
    return false;
}

} // namespace bench
