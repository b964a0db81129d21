#include "ui/message_box.h"

#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

struct ButtonRow {
    QMessageBox::StandardButton button;
    const char* text;
    std::int16_t answer;
};

constexpr ButtonRow okButton{QMessageBox::Ok, "OK", duel::answer::ok};
constexpr ButtonRow cancelButton{QMessageBox::Cancel, "キャンセル", duel::answer::cancel};
constexpr ButtonRow yesButton{QMessageBox::Yes, "はい(&Y)", duel::answer::yes};
constexpr ButtonRow noButton{QMessageBox::No, "いいえ(&N)", duel::answer::no};

struct ButtonSet {
    ButtonRow first;
    ButtonRow second; // the answer when the box is closed without a choice
    bool hasSecond;
};

ButtonSet buttonSet(duel::BoxButtons buttons) {
    switch (buttons) {
    case duel::BoxButtons::okCancel:
        return {okButton, cancelButton, true};
    case duel::BoxButtons::yesNo:
        return {yesButton, noButton, true};
    case duel::BoxButtons::ok:
        break;
    }
    return {okButton, okButton, false};
}

// Plain captions: the style's button icons would be the only pictures in the box.
QPushButton* addButton(QMessageBox& box, const ButtonRow& row) {
    QPushButton* button = box.addButton(row.button);
    button->setText(QString::fromUtf8(row.text));
    button->setIcon(QIcon());
    return button;
}

} // namespace

std::int16_t showMessageBox(QWidget* parent, const QString& text, const QString& title,
                            duel::BoxButtons buttons) {
    QMessageBox box(parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(title);
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    const ButtonSet set = buttonSet(buttons);
    QPushButton* first = addButton(box, set.first);
    box.setDefaultButton(first);
    if (set.hasSecond) {
        box.setEscapeButton(addButton(box, set.second));
    } else {
        box.setEscapeButton(first);
    }
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    return clicked == set.first.button ? set.first.answer : set.second.answer;
}

} // namespace ui
