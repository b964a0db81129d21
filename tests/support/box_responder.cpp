#include "tests/support/box_responder.h"

#include "duel/front_end.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace testing_support {

BoxResponder::BoxResponder() {
    connect(&poll_, &QTimer::timeout, this, &BoxResponder::answerOpenBox);
    poll_.start(2);
}

void BoxResponder::answerOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) {
        return;
    }
    if (thinkingAbout_ != box) {
        thinkingAbout_ = box;
        open_.start();
    }
    if (open_.elapsed() < thinkMs) {
        return;
    }
    thinkingAbout_ = nullptr;
    SeenBox seenBox{box->text().toStdString(),
                    box->windowTitle().toStdString(),
                    {},
                    !box->iconPixmap().isNull()};
    for (QAbstractButton* button : box->buttons()) {
        seenBox.buttons.push_back(button->text().toStdString());
    }
    seen.push_back(seenBox);
    std::int16_t answer = duel::answer::ok;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    const QMessageBox::StandardButton wanted = answer == duel::answer::cancel ? QMessageBox::Cancel
                                               : answer == duel::answer::yes  ? QMessageBox::Yes
                                               : answer == duel::answer::no   ? QMessageBox::No
                                                                              : QMessageBox::Ok;
    QAbstractButton* button = box->button(wanted);
    (button ? button : box->buttons().front())->click();
}

} // namespace testing_support
