#include "ui/message_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace ui {

namespace {

// The frame's own buttons and the caption's margins beside the title.
constexpr int frameButtonsWidth = 120;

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

// A box only as wide as its short text would cut its title to "…"; this keeps the whole title
// in view, as Windows sizes its own message boxes.
void fitTitle(QMessageBox& box, const QString& title) {
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(
            new QSpacerItem(boxWidthForTitle(title), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
            grid->rowCount(), 0, 1, grid->columnCount());
    }
}

} // namespace

int boxWidthForTitle(const QString& title) {
    QFont captionFont = QApplication::font();
    captionFont.setBold(true);
    return QFontMetrics(captionFont).horizontalAdvance(title) + frameButtonsWidth;
}

std::int16_t showMessageBox(QWidget* parent, const QString& text, const QString& title,
                            duel::BoxButtons buttons) {
    // A box shown before its window is on screen would be placed against the window's unplaced
    // corner; without a parent it is centred on the screen.
    QMessageBox box(parent && parent->isVisible() ? parent : nullptr);
    box.setWindowModality(Qt::ApplicationModal);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(title);
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    fitTitle(box, title);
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
