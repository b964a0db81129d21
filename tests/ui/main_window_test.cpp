/*
 * Plays the real main window through keys, clicks and menu entries, and checks its controls,
 * clocks, boxes and Data.ini. A fixture test prepares the folder, calls open(), plans signal times
 * and moves a hand-held clock with pass(). A planned signal time n shows the signal on tick 10 * n
 * + 1. BoxResponder answers a modal box inside the call that opened it, so the next line of a test
 * already sees the result. Cases that end the program run as death tests, and the two round_clock
 * tests at the end use real time.
 */
#include "forms/main_form.h"
#include "forms/menu.h"
#include "progression/ladder.h"
#include "tests/support/box_responder.h"
#include "tests/support/fixed_random.h"
#include "tests/support/program_folder.h"
#include "ui/form1.h"
#include "ui/game_button.h"
#include "ui/look.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <span>

using duel::Clock;
using duel::Slot;
using testing_support::BoxResponder;
using testing_support::ProgramFolder;

namespace {

// Members are destroyed in reverse order, so the form goes first, while the folder, the random
// source and the clock value it was given still exist.
class MainWindowTest : public testing::Test {
  protected:
    ProgramFolder folder;
    testing_support::FixedRandom random;
    // The form asks for the time through a callback that returns this value, so its time stands
    // still until a test moves it.
    std::chrono::nanoseconds now{1'000'000'000};
    // Made before the form, because it sees only the boxes shown while it exists.
    BoxResponder responder;
    // Empty until open(), so that a test can first change or remove files which load() will read.
    std::unique_ptr<ui::Form1> form;

    void open() {
        form = std::make_unique<ui::Form1>(random, folder.folder(), [this] { return now; });
        form->load();
        form->show();
    }
    // Time passes and the clocks wake once, as a late timer event would.
    void pass(double ticks) {
        // One tick is 55 ms. Fractions carry over between calls: pass(40.5) and then pass(1) make
        // 41.5 ticks, of which 41 are whole and have run.
        now += std::chrono::nanoseconds(static_cast<std::int64_t>(ticks * 55'000'000));
        form->wakeUp();
    }
    // What the window's label for the slot shows; for a slot the window never shows, the text
    // the core keeps for it.
    std::string slot(Slot s) const {
        // Null for a slot that has no label in the window, such as lblSikirikazu.
        const forms::Control* control = forms::shownControl(s);
        if (!control) {
            return form->session().game().shown[s];
        }
        // The length is passed along because a string view need not end in a null character.
        return form
            ->findChild<QLabel*>(QString::fromUtf8(control->name.data(), control->name.size()))
            ->text()
            .toStdString();
    }
    // Null when there is no such entry. Submenu names are not found this way, since there the menu
    // object carries the name and not its action.
    QAction* menuEntry(const char* name) const { return form->findChild<QAction*>(name); }
};

// Pins the layout with literal pixel values, so a wrong number in the shared table is caught here
// and not merely copied into the window.
TEST_F(MainWindowTest, controls_sit_at_their_places_with_their_texts_and_fonts) {
    open();
    struct Place {
        const char* name;
        QRect box;
        const char* text;
        int pixelSize;
        bool centred;
    };
    // Each box is left, top, width and height in pixels. The texts are those after load(), so
    // lblMode and lblMiss already have their start values.
    const Place places[] = {
        {"lblMode", {16, 0, 89, 17}, "mode: normal", 12, false},
        {"lblMiss", {104, 0, 65, 17}, "miss: 0", 12, false},
        {"Label1", {176, 24, 25, 33}, "現在", 16, true},
        {"lblIma", {168, 56, 41, 17}, "0", 19, true},
        {"lblKitta", {176, 72, 25, 49}, "人斬り", 16, true},
        {"Label2", {216, 24, 25, 33}, "最高", 16, true},
        {"lblMax", {208, 56, 41, 17}, "0", 19, true},
        {"Label4", {216, 72, 25, 49}, "人斬り", 16, true},
        {"lblSyougou", {184, 136, 25, 137}, "素浪人", 16, true},
        {"Label3", {208, 136, 25, 41}, "称号", 16, true},
        {"lblKakegoe", {16, 176, 153, 33}, "", 19, true},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        auto* label = form->findChild<QLabel*>(place.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->geometry(), place.box);
        EXPECT_EQ(label->text().toStdString(), place.text);
        EXPECT_EQ(label->font().pixelSize(), place.pixelSize);
        EXPECT_EQ(label->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
        // The mask drops the vertical part of the alignment, which is not under test here.
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask,
                  place.centred ? Qt::AlignHCenter : Qt::AlignLeft);
        EXPECT_TRUE(label->wordWrap());
        EXPECT_TRUE(label->isVisible());
    }
    EXPECT_EQ(form->cmdStart()->geometry(), QRect(8, 208, 57, 57));
    EXPECT_EQ(form->cmdStart()->text(), QStringLiteral("勝負！"));
    EXPECT_EQ(form->cmdKiru()->geometry(), QRect(72, 208, 97, 57));
    EXPECT_EQ(form->cmdKiru()->text(), QStringLiteral("見切ったぁ！"));
    EXPECT_EQ(form->imgSiai()->geometry(), QRect(16, 24, 150, 150));
    // The picture must let the mouse through to what lies behind it.
    EXPECT_TRUE(form->imgSiai()->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Never shown, so never made: the core keeps their texts.
    for (const char* hidden : {"lblKazu0", "lblKazu9", "lblSikirikazu", "lblAsondakazu"}) {
        EXPECT_EQ(form->findChild<QLabel*>(hidden), nullptr) << hidden;
    }
    EXPECT_EQ(form->windowTitle(), QStringLiteral("刹那野の夕映え"));
    // The size of the area that holds the controls, without the menu bar and the frame.
    EXPECT_EQ(form->centralWidget()->findChild<QWidget*>("client")->size(), QSize(257, 274));
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowCloseButtonHint);
}

// The window is rendered from the shared table that the Windows front end renders too; the
// literal places above pin the table itself.
TEST_F(MainWindowTest, every_control_is_rendered_as_the_main_window_table_gives_it) {
    open();
    // load() writes these two labels, so their table texts are no longer what the window shows.
    const std::map<std::string_view, std::string> rewrittenAtStartUp = {{"lblMode", "mode: normal"},
                                                                        {"lblMiss", "miss: 0"}};
    for (const forms::Control& control : forms::form1Controls) {
        SCOPED_TRACE(std::string(control.name));
        auto* widget = form->findChild<QWidget*>(QString::fromUtf8(control.name.data()));
        if (control.hidden) {
            EXPECT_EQ(widget, nullptr) << "a control never shown is not made";
            continue;
        }
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->isVisible());
        // Checked before pictures are skipped, so it covers them as well.
        EXPECT_EQ(widget->testAttribute(Qt::WA_TransparentForMouseEvents), !control.takesClicks);
        // A picture has no text or font to compare, and its place is pinned in the test above.
        if (control.kind == forms::Kind::picture) {
            continue;
        }
        const forms::Twips& place = control.place;
        // The table is in twips, 1440 to the inch. At 96 pixels to the inch, one pixel is 15
        // twips, so a left edge of 2640 becomes 176.
        EXPECT_EQ(widget->geometry(),
                  QRect(place.left / 15, place.top / 15, place.width / 15, place.height / 15));
        EXPECT_EQ(widget->font().family().toStdString(), control.font.family);
        // Points are 72 to the inch: 9 points give 12 pixels, 12 give 16, and 14 give 18.67, which
        // rounds to 19.
        EXPECT_EQ(widget->font().pixelSize(), std::lround(control.font.points * 96 / 72));
        const auto rewritten = rewrittenAtStartUp.find(control.name);
        const std::string text =
            rewritten != rewrittenAtStartUp.end() ? rewritten->second : std::string(control.text);
        // What is left is either a label or a button; alignment is compared for labels alone.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(label->text().toStdString(), text);
            const Qt::Alignment expected = control.align == forms::Align::centre  ? Qt::AlignHCenter
                                           : control.align == forms::Align::right ? Qt::AlignRight
                                                                                  : Qt::AlignLeft;
            EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, expected);
        } else {
            EXPECT_EQ(qobject_cast<QPushButton*>(widget)->text().toStdString(), text);
        }
    }
}

// Walks the window's menus and the shared tree side by side, so an entry that is missing, added or
// out of order fails at its own level.
TEST_F(MainWindowTest, the_menu_is_the_shared_menu_tree) {
    open();
    // A lambda cannot name itself, so it is handed in as self to go down into submenus. The return
    // type is void because ASSERT_EQ returns without a value.
    const auto check = [](auto& self, const QList<QAction*>& actions,
                          std::span<const forms::MenuEntry> entries) -> void {
        // Stops this level when the counts differ, which keeps the index below inside both lists.
        ASSERT_EQ(actions.size(), static_cast<qsizetype>(entries.size()));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const forms::MenuEntry& entry = entries[i];
            SCOPED_TRACE(std::string(entry.name));
            QAction* action = actions[static_cast<qsizetype>(i)];
            EXPECT_EQ(action->text().toStdString(), entry.caption);
            // An action has a menu exactly when its entry is a submenu, and the walk goes down
            // there.
            EXPECT_EQ(action->menu() != nullptr, entry.command == forms::Command::submenu);
            if (action->menu()) {
                EXPECT_EQ(action->menu()->objectName().toStdString(), entry.name);
                self(self, action->menu()->actions(), entry.entries);
            } else {
                EXPECT_EQ(action->objectName().toStdString(), entry.name);
            }
        }
    };
    check(check, form->menuBar()->actions(), forms::menuBar);
}

TEST_F(MainWindowTest, resizing_moves_and_scales_nothing) {
    open();
    form->resize(600, 500);
    // Lets the event loop deliver the resize and any layout work before the places are read.
    QTest::qWait(1);
    EXPECT_EQ(form->cmdKiru()->geometry(), QRect(72, 208, 97, 57));
    EXPECT_EQ(form->findChild<QLabel*>("lblSyougou")->geometry(), QRect(184, 136, 25, 137));
}

// Read back from the label as it lays its text out to paint it: a line for every character, in
// order, each inside the box. Left to the box's width, "７：" and "こう" shared a line.
void expectOneCharacterPerLine(const QLabel& label, const QString& text) {
    const std::vector<ui::ShownLine> lines = ui::shownLines(label);
    // Ends this helper on a mismatch, so the loop cannot run past the lines. The size counts
    // UTF-16 units, so a character outside the basic plane would count as two.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const ui::ShownLine& line = lines[static_cast<std::size_t>(i)];
        EXPECT_EQ(line.text, text.mid(i, 1));
        // A line that sticks out of the contents area would be cut off when painted.
        EXPECT_TRUE(QRectF(label.contentsRect()).contains(line.box))
            << line.text.toStdString() << " at " << line.box.x() << "," << line.box.y() << " "
            << line.box.width() << "x" << line.box.height();
    }
}

TEST_F(MainWindowTest, every_title_of_the_ladder_reads_one_character_a_line_in_its_label) {
    ui::installFontSubstitutes(); // the game's fonts, whose narrow glyphs would share a line
    open();
    // The label object stays the same throughout; setText changes just its text, so one reference
    // serves for the whole loop.
    const auto& title = *form->findChild<QLabel*>("lblSyougou");
    // The starting title goes in by hand at streak 0, and the ladder adds the others.
    std::vector<std::pair<int, std::string_view>> titles = {{0, "素浪人"}};
    for (const progression::Rung& rung : progression::ladder)
        titles.emplace_back(rung.streak, rung.title);
    const QString shots = QStringLiteral(SETSUNA_SCREENSHOT_DIR);
    // Made beforehand, because saving a picture does not create missing folders.
    QDir().mkpath(shots);
    for (const auto& [streak, text] : titles) {
        SCOPED_TRACE(std::string(text));
        form->setText(Slot::lblSyougou, std::string(text));
        expectOneCharacterPerLine(title, ui::qt(text));
        // For people to look at.
        form->grab().save(QStringLiteral("%1/title-%2.png").arg(shots).arg(streak));
    }
}

// These labels get their text once from the table, so it is read from the label itself. The fonts
// are installed before open(), so the labels are laid out with them.
TEST_F(MainWindowTest, the_fixed_labels_one_character_wide_read_top_to_bottom) {
    ui::installFontSubstitutes();
    open();
    for (const char* name : {"Label1", "lblKitta", "Label2", "Label4", "Label3"}) {
        SCOPED_TRACE(name);
        const auto& label = *form->findChild<QLabel*>(name);
        expectOneCharacterPerLine(label, label.text());
    }
}

// Literal captions pin the shared menu tree, against which the_menu_is_the_shared_menu_tree
// compares the window.
TEST_F(MainWindowTest, menu_has_every_entry_with_its_caption_and_no_shortcut) {
    open();
    const std::pair<const char*, const char*> entries[] = {
        {"mnuEasy", "イージーモード(&E)"},
        {"mnuHutuu", "ノーマルモード(&N)"},
        {"mnuHard", "ハードモード(&H)"},
        {"mnuData", "いろいろデータ(&D)"},
        {"mnuStory", "ストーリー(&S)"},
        {"mnuSyougou", "隠し要素（？）について(&L)"},
        {"mnuVer", "バージョン情報(&V)"},
        {"mnuKesu", "データ消去"},
        {"mnuEnd", "終了(&Q)"},
    };
    for (const auto& [name, caption] : entries) {
        SCOPED_TRACE(name);
        QAction* action = menuEntry(name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text().toStdString(), caption);
        // The letters after & in the captions work inside the open menu; a shortcut would also act
        // outside it.
        EXPECT_TRUE(action->shortcut().isEmpty());
        EXPECT_FALSE(action->isCheckable());
    }
    const auto menus = form->menuBar()->actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("いろいろめにゅ～(&M)"));
    for (QAction* action : menus[0]->menu()->actions()) {
        EXPECT_FALSE(action->isSeparator());
    }
    // The mode entries sit in a submenu, so the parent is that submenu and not the top menu.
    EXPECT_EQ(menuEntry("mnuEasy")->parent()->objectName(), QStringLiteral("mnuHenkou"));
}

TEST_F(MainWindowTest, starts_between_rounds_with_the_stored_best) {
    // Written before open(), as load() reads it. The values 17, 3, 1 and 9 differ, so a label
    // filled from the wrong key shows.
    folder.write("Data.ini", "[Data]\r\nsaikouti=17\r\nasondakazu=3\r\njyuukazu=1\r\n"
                             "nijyuukazu=0\r\nsanjyuukazu=0\r\nyonjyuukazu=0\r\ngojyuukazu=0\r\n"
                             "rokujyuukazu=0\r\nnanajyuukazu=0\r\nhatijyuukazu=0\r\n"
                             "kujyuukazu=0\r\nhyakukazu=0\r\nsikirikazu=9\r\n");
    open();
    EXPECT_EQ(slot(Slot::lblIma), "0");
    EXPECT_EQ(slot(Slot::lblMiss), "miss: 0");
    EXPECT_EQ(slot(Slot::lblSyougou), "素浪人");
    EXPECT_EQ(slot(Slot::lblMode), "mode: normal");
    EXPECT_EQ(slot(Slot::lblMax), "17");
    // This slot has no label, so the text comes from the core.
    EXPECT_EQ(slot(Slot::lblSikirikazu), "9");
    EXPECT_TRUE(form->cmdStart()->isEnabled());
    EXPECT_FALSE(form->cmdKiru()->isEnabled());
    EXPECT_FALSE(form->clock(Clock::Timer1).isOn() || form->clock(Clock::Timer2).isOn());
    EXPECT_TRUE(form->focusWidget() == form->cmdStart());
    EXPECT_EQ(form->imgSiai()->size(), QSize(150, 150));
}

// Follows one win from the start key to the end of the round. The signal time 4 puts the signal on
// tick 41.
TEST_F(MainWindowTest, a_round_played_from_the_keyboard_with_the_real_clock_layer) {
    open();
    random.signalTimes = {4};
    QTest::keyClick(form->cmdStart(), Qt::Key_Space);
    EXPECT_TRUE(form->clock(Clock::Timer1).isOn());
    EXPECT_EQ(slot(Slot::lblKakegoe), "いざ､勝負!");
    ASSERT_TRUE(form->focusWidget() == form->cmdKiru());
    // Stops half a tick after tick 40, the last one before the signal, well away from a tick
    // boundary.
    pass(40.5);
    EXPECT_EQ(form->clock(Clock::Timer1).ticksRun(), 40);
    // The cache key changes when the label gets other picture content, so the pictures need not be
    // compared pixel by pixel.
    const qint64 idle = form->imgSiai()->pixmap().cacheKey();
    pass(1);
    EXPECT_NE(form->imgSiai()->pixmap().cacheKey(), idle); // the signal is on show
    // The time is now at 44.5 ticks while 41 have run. The press has to run the three due ticks
    // before it judges, hence the 44 expected below.
    now += std::chrono::milliseconds(55 * 3);              // three ticks due, no wake-up yet
    QTest::keyPress(form->cmdKiru(), Qt::Key_Return);      // judged on the way down
    ASSERT_EQ(responder.seen.size(), 1u);
    EXPECT_EQ(responder.seen[0].title, "勝利！");
    EXPECT_EQ(responder.seen[0].text, "ふう…");
    EXPECT_FALSE(responder.seen[0].hasIcon);
    EXPECT_EQ(responder.seen[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(form->clock(Clock::Timer1).ticksRun(), 44);
    // Sent after the box has closed. The checks below then show that letting the key go did not
    // start another round.
    QTest::keyRelease(form->cmdKiru(), Qt::Key_Return);
    EXPECT_EQ(slot(Slot::lblIma), "1");
    EXPECT_EQ(slot(Slot::lblKakegoe), "");
    EXPECT_FALSE(form->clock(Clock::Timer1).isOn());
    EXPECT_TRUE(form->focusWidget() == form->cmdStart());
}

// Wins 40 rounds in a row and compares the boxes other than the ordinary win box, with title, text
// and order.
TEST_F(MainWindowTest, a_run_from_0_to_40_shows_the_milestone_boxes_in_order) {
    open();
    for (int win = 1; win <= 40; ++win) {
        // The streak is 34 here. The false start adds a miss, so the bonus box at 35 has something
        // to clear; without it, "miss: 0" at the end would prove nothing.
        if (win == 35) {
            random.signalTimes = {3};
            QTest::keyClick(form->cmdStart(), Qt::Key_Space);
            pass(5);
            QTest::keyClick(form->cmdKiru(), Qt::Key_Space); // a false start keeps the streak
        }
        // Assigned and not appended, so each round starts with exactly one planned time.
        random.signalTimes = {3};
        // Goes to whatever has the focus: the start button here and the strike button below. The
        // run therefore also needs the focus to move to and fro by itself.
        QTest::keyClick(form->focusWidget(), Qt::Key_Space);
        pass(30.5);
        pass(1);
        QTest::keyClick(form->focusWidget(), Qt::Key_Space);
    }
    std::vector<std::string> milestoneBoxes;
    for (const auto& box : responder.seen) {
        // The ordinary win box would bury the milestones in repeats.
        if (box.title != "勝利！") {
            milestoneBoxes.push_back(box.title + ":" + box.text);
        }
    }
    const std::vector<std::string> expected = {
        "お知らせ:３０人斬りの称号は「R.K.Y.Worksの柚木さん」につけていただきました。"
        "ありがとうございました！",
        "おめでとう:３０人斬り達成おめでとうございます！パスワード：ポンポコタヌキダンス",
        "ふらいんぐ！:仕切りなおし！",
        "ボーナス:娘「がんばって！」　ミスが０になります。",
        "お知らせ:４０人斬りの称号は「穂積朔也さん」につけていただきました。"
        "ありがとうございました！",
        "おめでとう:４０人斬り達成おめでとうございます！パスワード：ホタルイカモチ",
    };
    EXPECT_EQ(milestoneBoxes, expected);
    EXPECT_EQ(slot(Slot::lblIma), "40");
    EXPECT_EQ(slot(Slot::lblSyougou), "遊び人");
    EXPECT_EQ(slot(Slot::lblMiss), "miss: 0");
    EXPECT_EQ(slot(duel::kazuSlot(3)), "1");
}

// The keys go to the window while the menu bar has the focus, which would set off a default or
// cancel button if there were one.
TEST_F(MainWindowTest, buttons_ignore_enter_and_escape_without_the_focus) {
    open();
    form->menuBar()->setFocus();
    QTest::keyClick(form.get(), Qt::Key_Return);
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->clock(Clock::Timer1).isOn());
    // With the focus on the button the key does start a round, so the silence above comes from the
    // focus and not from a dead button.
    form->cmdStart()->setFocus();
    QTest::keyClick(form->cmdStart(), Qt::Key_Enter);
    EXPECT_TRUE(form->clock(Clock::Timer1).isOn());
}

// Only the press is sent, never the release, so the box must come from the press. Tick 10 lies
// before the signal on tick 31, which makes this a false start.
TEST_F(MainWindowTest, mouse_press_on_the_strike_button_judges_before_release) {
    open();
    random.signalTimes = {3};
    QTest::mouseClick(form->cmdStart(), Qt::LeftButton);
    pass(10);
    QTest::mousePress(form->cmdKiru(), Qt::LeftButton);
    ASSERT_EQ(responder.seen.size(), 1u);
    EXPECT_EQ(responder.seen[0].title, "ふらいんぐ！");
    EXPECT_EQ(slot(Slot::lblMiss), "miss: 1");
}

TEST_F(MainWindowTest, clash_round_runs_on_the_second_clock) {
    open();
    // Two draws: the first round takes one signal time and the clash takes the other.
    random.signalTimes = {3, 3};
    form->cmdStart()->click();
    // 38 ticks have run, 7 after the signal on tick 31. A press this late neither wins nor shows a
    // box but leads into the clash.
    pass(38.2);
    QTest::mousePress(form->cmdKiru(), Qt::LeftButton);
    EXPECT_TRUE(responder.seen.empty());
    EXPECT_FALSE(form->clock(Clock::Timer1).isOn());
    EXPECT_TRUE(form->clock(Clock::Timer2).isOn());
    EXPECT_EQ(slot(Slot::lblKakegoe), "たあぁぁぁ！");
    EXPECT_TRUE(form->focusWidget() == form->cmdKiru());
    // The button has to come up before it can be pressed again.
    QTest::mouseRelease(form->cmdKiru(), Qt::LeftButton);
    // The second clock counts from its own start, so its signal also shows on its tick 31.
    pass(31.5);
    QTest::mousePress(form->cmdKiru(), Qt::LeftButton);
    ASSERT_EQ(responder.seen.size(), 1u);
    EXPECT_EQ(responder.seen[0].title, "勝利！");
}

TEST_F(MainWindowTest, closing_saves_and_quit_does_not) {
    open();
    // A round is under way when the window closes, so there is a running clock to stop.
    form->cmdStart()->click();
    form->close();
    EXPECT_FALSE(form->clock(Clock::Timer1).isOn()); // nothing ticks behind a closed window
    EXPECT_NE(folder.read("Data.ini").find("asondakazu=1\r\n"), std::string::npos);
    const std::string saved = folder.read("Data.ini");
    // Quitting ends the process, so it happens in the death test's child process and this test can
    // go on. open() first replaces the closed window with a new one.
    EXPECT_EXIT(
        {
            open();
            menuEntry("mnuEnd")->trigger();
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(folder.read("Data.ini"), saved);
}

// The box that says the close could not save shows the whole of its text: the cause in its own
// line, between the news and the question.
TEST_F(MainWindowTest, a_failed_save_shows_its_cause_in_the_box) {
    open();
    folder.remove("Data.ini");
    // A folder in the file's place makes the write fail even for a user whom read-only permissions
    // would not stop.
    std::filesystem::create_directory(folder.fileSystemPath("Data.ini"));
    // "No" declines another try, so exactly one box is shown and the close comes to its end.
    responder.answers = {duel::answer::no};
    form->close();
    ASSERT_EQ(responder.seen.size(), 1u);
    EXPECT_EQ(responder.seen[0].title, "エラー");
    EXPECT_EQ(responder.seen[0].text,
              "データをData.iniファイルに書きこめませんでした。\n"
              "原因はわかりませんでした。\n\n"
              "もう一度書きこみますか？\n"
              "「いいえ」を選ぶと、今回のデータは書きこまれずに終了します。");
}

TEST_F(MainWindowTest, erase_then_quit_leaves_the_file_byte_for_byte) {
    folder.write("Data.ini", "[Data]\r\n; kept\r\nsaikouti=5\r\nasondakazu=8\r\njyuukazu=1\r\n"
                             "nijyuukazu=0\r\nsanjyuukazu=0\r\nyonjyuukazu=0\r\ngojyuukazu=0\r\n"
                             "rokujyuukazu=0\r\nnanajyuukazu=0\r\nhatijyuukazu=0\r\n"
                             "kujyuukazu=0\r\nhyakukazu=0\r\nsikirikazu=2");
    const std::string before = folder.read("Data.ini");
    EXPECT_EXIT(
        {
            open();
            responder.answers = {duel::answer::yes};
            menuEntry("mnuKesu")->trigger();
            menuEntry("mnuEnd")->trigger();
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(folder.read("Data.ini"), before);
}

TEST_F(MainWindowTest, the_erase_question_ignores_escape_and_the_close_box_and_yes_erases) {
    folder.write("Data.ini", "[Data]\r\nsaikouti=5\r\nasondakazu=8\r\njyuukazu=1\r\n"
                             "nijyuukazu=0\r\nsanjyuukazu=0\r\nyonjyuukazu=0\r\ngojyuukazu=0\r\n"
                             "rokujyuukazu=0\r\nnanajyuukazu=0\r\nhatijyuukazu=0\r\n"
                             "kujyuukazu=0\r\nhyakukazu=0\r\nsikirikazu=2\r\n");
    open();
    // One answer for the question and one for the notice that follows it.
    responder.answers = {duel::answer::yes, duel::answer::ok};
    bool questionStayedOpen = false;
    // Runs before both answers, so the title check leaves the notice alone.
    responder.beforeAnswer = [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box->windowTitle() != QStringLiteral("確認"))
            return;
        QTest::keyClick(box, Qt::Key_Escape);
        box->close();
        // Gives a close that was merely queued its chance to happen before the box is looked at.
        QCoreApplication::processEvents();
        questionStayedOpen = box->isVisible();
    };
    menuEntry("mnuKesu")->trigger();
    EXPECT_TRUE(questionStayedOpen);
    // Two boxes in all: the refused Escape and close used up no answer and did not make the
    // question appear again.
    ASSERT_EQ(responder.seen.size(), 2u);
    EXPECT_EQ(responder.seen[1].title, "消去について");
    EXPECT_EQ(slot(Slot::lblMax), "0");
    // Closing saves. The 8 earlier plays were erased, so the file below counts just this one.
    form->close();
    // The play of this session is counted at its end.
    EXPECT_EQ(folder.read("Data.ini"),
              "[Data]\r\nsaikouti=0\r\nasondakazu=1\r\njyuukazu=0\r\nnijyuukazu=0\r\n"
              "sanjyuukazu=0\r\nyonjyuukazu=0\r\ngojyuukazu=0\r\nrokujyuukazu=0\r\n"
              "nanajyuukazu=0\r\nhatijyuukazu=0\r\nkujyuukazu=0\r\nhyakukazu=0\r\n"
              "sikirikazu=0\r\n");
}

// The window is built here by hand, without show(), so that load() alone has to end the program.
TEST_F(MainWindowTest, missing_idle_picture_ends_the_start_without_touching_data_ini) {
    folder.remove("hajime.BMP");
    const std::string before = folder.read("Data.ini");
    // The line printed after load() reaches stderr only if load() returns, so its absence shows
    // that the program ended inside.
    EXPECT_EXIT(
        {
            form = std::make_unique<ui::Form1>(random, folder.folder(), [this] { return now; });
            form->load();
            std::fprintf(stderr, "window shown\n");
        },
        testing::ExitedWithCode(1), testing::Not(testing::HasSubstr("window shown")));
    EXPECT_EQ(folder.read("Data.ini"), before);
}

// The picture is gone before the round starts, yet the round still begins: the file is missed only
// when the signal is due.
TEST_F(MainWindowTest, missing_signal_picture_mid_round_ends_the_program) {
    open();
    folder.remove("syoubu.BMP");
    random.signalTimes = {3};
    form->cmdStart()->click();
    const std::string before = folder.read("Data.ini");
    EXPECT_EXIT(
        {
            pass(30);
            std::fprintf(stderr, "still running\n");
            pass(1);
            std::fprintf(stderr, "went on\n");
        },
        testing::ExitedWithCode(1),
        testing::AllOf(testing::HasSubstr("still running"),
                       testing::Not(testing::HasSubstr("went on"))));
    EXPECT_EQ(folder.read("Data.ini"), before);
}

TEST_F(MainWindowTest, a_damaged_data_ini_stops_the_start_with_its_report) {
    // The value begins with digits, so it must be refused as a whole and not read as 12.
    folder.write("Data.ini", "[Data]\r\nsaikouti=12a\r\n");
    EXPECT_EXIT(
        {
            open();
            std::fprintf(stderr, "window shown\n");
        },
        testing::ExitedWithCode(1), testing::Not(testing::HasSubstr("window shown")));
    EXPECT_EQ(folder.read("Data.ini"), "[Data]\r\nsaikouti=12a\r\n");
}

// The round is not paused by a box opened from the menu during it.
TEST(round_clock, keeps_running_while_a_box_is_open_during_a_round) {
    ProgramFolder folder;
    testing_support::FixedRandom random;
    // Made without a clock callback, unlike in the fixture, so real time drives the ticks.
    ui::Form1 form(random, folder.folder());
    form.load();
    form.show();
    BoxResponder responder;
    // 400 ms hold about seven ticks of 55 ms. The check below asks for more than none, which
    // leaves room for a slow machine.
    responder.think = std::chrono::milliseconds(400);
    // Cancel keeps the old mode, so the round goes on and lblMode stays as it was.
    responder.answers = {duel::answer::cancel};
    // No signal time is planned, so the default 5 puts the signal on tick 51, about 2.8 s away and
    // well after the box has closed.
    form.cmdStart()->click();
    form.findChild<QAction*>("mnuHard")->trigger();
    ASSERT_EQ(responder.seen.size(), 1u);
    EXPECT_EQ(responder.seen[0].title, "モード変更の確認");
    EXPECT_GT(form.clock(Clock::Timer1).ticksRun(), 0);
    EXPECT_EQ(form.findChild<QLabel*>("lblMode")->text().toStdString(), "mode: normal");
}

TEST(round_clock, real_timer_wakes_the_round_at_tick_boundaries) {
    ProgramFolder folder;
    testing_support::FixedRandom random;
    // The signal would come on tick 81, far beyond the five ticks waited for.
    random.signalTimes = {8};
    ui::Form1 form(random, folder.folder());
    form.load();
    form.cmdStart()->click();
    // Only the window's own timer runs ticks here; a limit that only a hang reaches.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.clock(Clock::Timer1).ticksRun() >= 5; }, 120000))
        << "five ticks within 120 s";
    const duel::DuelRecord& rec = form.session().game().rec;
    // The round keeps its count in two parts, tens in kaundai and the rest in kaunta: 1 and 2
    // stand for 12 ticks. The sum must match the clock, so no tick was lost or run twice.
    EXPECT_EQ(10 * rec.kaundai + rec.kaunta, form.clock(Clock::Timer1).ticksRun());
}

} // namespace
