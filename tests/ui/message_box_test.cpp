#include "ui/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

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

} // namespace
