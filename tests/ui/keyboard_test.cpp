#include "tests/support/fixed_random.h"
#include "tests/support/program_folder.h"
#include "ui/form1.h"
#include "ui/game_button.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testing_support::ProgramFolder;

struct OpenGame {
    ProgramFolder folder;
    testing_support::FixedRandom random;
    ui::Form1 form{random, folder.folder()};

    OpenGame() {
        form.load();
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
};

// A player who plays with Space or Enter must see which button they act on from the start.
TEST(keyboard, the_focused_button_shows_its_focus_frame_before_any_tab) {
    OpenGame game;
    ASSERT_TRUE(game.form.cmdStart()->hasFocus());
    const QImage focused = game.form.cmdStart()->grab().toImage();
    game.form.cmdKiru()->setEnabled(true);
    game.form.cmdKiru()->setFocus(Qt::OtherFocusReason);
    const QImage unfocused = game.form.cmdStart()->grab().toImage();
    EXPECT_NE(focused, unfocused);
}

// Typed right after the menu entry, Escape reaches the version information, not the main window.
TEST(keyboard, a_window_opened_from_the_menu_takes_the_keyboard_at_once) {
    OpenGame game;
    game.form.findChild<QAction*>("mnuVer")->trigger();
    QCoreApplication::processEvents(); // what the event loop does before the next key arrives
    const QPointer<QWidget> about = QApplication::activeWindow();
    ASSERT_NE(about.data(), nullptr);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(about.isNull() || !about->isVisible());
    delete about.data();
}

} // namespace
