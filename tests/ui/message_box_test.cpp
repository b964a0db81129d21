#include "ui/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Notes each box's geometry as it shows and answers it with its default button.
class BoxWatch : public QObject {
  public:
    BoxWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~BoxWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    QRect shownAt;
    int captionWidth = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(watched) : nullptr;
        if (box) {
            QTimer::singleShot(0, box, [this, box] {
                shownAt = box->frameGeometry();
                box->defaultButton()->click();
            });
        }
        return false;
    }
};

TEST(message_box, each_game_box_is_wide_enough_for_its_title) {
    QWidget window;
    window.resize(257, 293);
    window.show();
    for (const char* title :
         {"勝利！", "ふらいんぐ！", "敗れたり…", "げえむおうばあ", "エラー", "モード変更の確認",
          "消去について", "メッセージ", "ボーナス", "お知らせ", "おめでとう", "確認"}) {
        SCOPED_TRACE(title);
        BoxWatch watch;
        const QString caption = QString::fromUtf8(title);
        ui::showMessageBox(&window, caption, caption, duel::BoxButtons::ok);
        // The caption's text plus the three buttons a frame shows beside it.
        const int least = QFontMetrics(QApplication::font()).horizontalAdvance(caption) + 3 * 24;
        EXPECT_GE(watch.shownAt.width(), least);
        EXPECT_GE(watch.shownAt.width(), ui::boxWidthForTitle(caption));
    }
}

TEST(message_box, a_box_before_the_window_shows_is_centred_on_the_screen) {
    QWidget unshown;
    BoxWatch watch;
    ui::showMessageBox(&unshown, QStringLiteral("Data.iniファイルが…"), QStringLiteral("エラー"),
                       duel::BoxButtons::ok);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((watch.shownAt.center() - screenCentre).manhattanLength(), 4)
        << watch.shownAt.x() << "," << watch.shownAt.y();
}

// How the player tries to leave a box without choosing.
enum class Dismissal { escape, closeBox };

// Shows a box of `buttons` and tries to leave it the way given once it is up: Escape typed into
// it, or the close asked as the window manager asks it. A box still up after that is answered
// with the button captioned `thenClick`. Notes the box's captions and default button.
struct Dismissed {
    std::vector<std::string> captions;
    std::string defaultCaption;
    bool stayedOpen = false;
    std::int16_t answer = 0;
};

Dismissed dismiss(duel::BoxButtons buttons, Dismissal way, const char* thenClick) {
    Dismissed seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (const QAbstractButton* button : box->buttons())
            seen.captions.push_back(button->text().toStdString());
        seen.defaultCaption = box->defaultButton()->text().toStdString();
        if (way == Dismissal::escape)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
        QCoreApplication::processEvents();
        seen.stayedOpen = box->isVisible();
        if (seen.stayedOpen) {
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == QString::fromUtf8(thenClick))
                    button->click();
            }
        }
    });
    seen.answer =
        ui::showMessageBox(nullptr, QStringLiteral("本文"), QStringLiteral("題"), buttons);
    return seen;
}

// A Yes/No box must be answered Yes or No, as on Windows; OK and OK/Cancel keep answering
// Escape and the close box with OK and Cancel.
TEST(message_box, each_kind_shows_its_buttons_and_answers_escape_and_the_close_box) {
    struct Row {
        duel::BoxButtons buttons;
        std::vector<std::string> captions;
        std::string defaultCaption;
        bool leftByEscape;
        std::int16_t answer; // to Escape and the close box, or to the button clicked after them
    };
    const Row rows[] = {
        {duel::BoxButtons::ok, {"OK"}, "OK", true, duel::answer::ok},
        {duel::BoxButtons::okCancel, {"OK", "キャンセル"}, "OK", true, duel::answer::cancel},
        {duel::BoxButtons::yesNo, {"はい(&Y)", "いいえ(&N)"}, "はい(&Y)", false, duel::answer::yes},
    };
    for (const Row& row : rows) {
        for (const Dismissal way : {Dismissal::escape, Dismissal::closeBox}) {
            SCOPED_TRACE(row.captions.back() + (way == Dismissal::escape ? " Escape" : " close"));
            const Dismissed seen = dismiss(row.buttons, way, "はい(&Y)");
            EXPECT_EQ(seen.captions, row.captions);
            EXPECT_EQ(seen.defaultCaption, row.defaultCaption);
            EXPECT_EQ(seen.stayedOpen, !row.leftByEscape);
            EXPECT_EQ(seen.answer, row.answer);
        }
    }
}

} // namespace
