#include "ui/message_box.h"

#include "forms/message_boxes.h"
#include "ui/look.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <utility>
#include <vector>

namespace ui {

namespace {

// The frame's own buttons and the caption's margins beside the title.
constexpr int frameButtonsWidth = 120;

// Qt's button for each of the game's answers, which gives it its place in the row.
QMessageBox::StandardButton standardButton(std::int16_t answer) {
    switch (answer) {
    case forms::answer::cancel:
        return QMessageBox::Cancel;
    case forms::answer::yes:
        return QMessageBox::Yes;
    case forms::answer::no:
        return QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

// A message box of one of the game's kinds, modal to the whole program. A kind with no answer
// for Escape and the close box must be answered with one of its buttons, as on Windows: its
// frame asks the window manager for no close box, and Escape and a close that the window
// manager asks for all the same do nothing.
class GameBox : public QMessageBox {
  public:
    GameBox(QWidget* parent, const forms::BoxKind& kind) : QMessageBox(parent), kind_(kind) {
        // The modality first: setting it makes the frame anew.
        setWindowModality(Qt::ApplicationModal);
        if (!kind_.escapeAnswer)
            setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!kind_.escapeAnswer && event->matches(QKeySequence::Cancel))
            return;
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        if (!kind_.escapeAnswer) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

  private:
    const forms::BoxKind& kind_;
};

// Plain captions: the style's button icons would be the only pictures in the box.
QPushButton* addButton(QMessageBox& box, const forms::BoxButton& shown) {
    QPushButton* button = box.addButton(standardButton(shown.answer));
    button->setText(qt(shown.caption));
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
    const forms::BoxKind& kind = forms::boxKind(buttons);
    // A box shown before its window is on screen would be placed against the window's unplaced
    // corner; without a parent it is centred on the screen.
    GameBox box(parent && parent->isVisible() ? parent : nullptr, kind);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(title);
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    fitTitle(box, title);
    std::vector<std::pair<const QAbstractButton*, std::int16_t>> answers;
    for (const forms::BoxButton& shown : kind.shown()) {
        QPushButton* button = addButton(box, shown);
        answers.emplace_back(button, shown.answer);
        if (shown.answer == kind.defaultAnswer)
            box.setDefaultButton(button);
        if (shown.answer == kind.escapeAnswer)
            box.setEscapeButton(button);
    }
    box.exec();
    for (const auto& [button, answer] : answers) {
        if (button == box.clickedButton())
            return answer;
    }
    // Ended by none of its buttons: nothing is confirmed.
    return kind.unchangedAnswer;
}

} // namespace ui
