/*
 * Answers message boxes in tests, where nobody is there to click. An event filter on the
 * application notices a QMessageBox being shown, records it in seen, takes the next entry of
 * answers, and starts a timer that clicks the matching button.
 */
#include "tests/support/box_responder.h"

#include "duel/front_end.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

namespace testing_support {

namespace {

SeenBox seenBox(const QMessageBox& box) {
    SeenBox seen{
        box.text().toStdString(), box.windowTitle().toStdString(), {}, !box.iconPixmap().isNull()};
    for (const QAbstractButton* button : box.buttons()) {
        seen.buttons.push_back(button->text().toStdString());
    }
    return seen;
}

QMessageBox::StandardButton buttonFor(std::int16_t answer) {
    switch (answer) {
    case duel::answer::cancel:
        return QMessageBox::Cancel;
    case duel::answer::yes:
        return QMessageBox::Yes;
    case duel::answer::no:
        return QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

void click(QMessageBox& box, std::int16_t answer) {
    QAbstractButton* button = box.button(buttonFor(answer));
    // A box without the wanted button gets its first one clicked, so it doesn't stay open and
    // block the test.
    if (!button && !box.buttons().isEmpty()) {
        button = box.buttons().front();
    }
    if (button) {
        button->click();
    }
}

} // namespace

BoxResponder::BoxResponder() {
    // The application object must exist before a BoxResponder is made.
    QCoreApplication::instance()->installEventFilter(this);
}

BoxResponder::~BoxResponder() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool BoxResponder::eventFilter(QObject* watched, QEvent* event) {
    auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(watched) : nullptr;
    if (!box) {
        return false;
    }
    seen.push_back(seenBox(*box));
    // Used once answers has run out.
    std::int16_t scripted = duel::answer::ok;
    if (!answers.empty()) {
        scripted = answers.front();
        answers.pop_front();
    }
    if (onShown) {
        onShown();
    }
    // The answer comes from the box's own event loop, once the box is up.
    QTimer::singleShot(think, Qt::PreciseTimer, box, [box, scripted, before = beforeAnswer] {
        // The hook as it was when the box appeared; later changes to beforeAnswer don't reach it.
        if (before) {
            before();
        }
        click(*box, scripted);
    });
    // Lets the show event go on to the box.
    return false;
}

} // namespace testing_support
