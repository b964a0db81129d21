/*
 * Builds the program's four secondary windows and compares the real Qt widgets with the form
 * tables, with values written out by hand, and with the behaviour expected of them in use. One
 * list pairs each form table with a factory, and most tests loop over it or look a window up in it
 * by form id. Expected geometry, fonts and colours are worked out by small helpers here, apart
 * from the renderer. The later tests show windows, send keys and clicks, and follow closing and
 * deletion through guarded pointers. All of them share one application object, so settings changed
 * on it have to be put back.
 */
#include "forms/info_forms.h"
#include "forms/stats_form.h"
#include "stats/statistics_window.h"
#include "tests/support/counters_snapshot.h"
#include "ui/form2.h"
#include "ui/frm_about.h"
#include "ui/frm_data.h"
#include "ui/frm_kakusi.h"
#include "ui/look.h"
#include "ui/window_keeper.h"
#include "ui/window_parts.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using ui::qt;

// The test main may have made the application object already; otherwise it is made here and
// never destroyed, because destroying it after main has returned crashes in Qt's own teardown.
QApplication& application() {
    if (auto* running = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *running;
    // QApplication keeps references to argc and argv for its whole life, so all three must be
    // static rather than locals that end with this call.
    static int argc = 1;
    static char name[] = "windows_test";
    static char* argv[] = {name, nullptr};
    auto* app = new QApplication(argc, argv);
    ui::installFontSubstitutes();
    return *app;
}

// A window with WA_DeleteOnClose is only hidden by closing; its deletion is posted for the event
// loop to carry out. Sending the posted DeferredDelete events, with no receiver named, carries out
// the pending deletions at once, so a test can see a QPointer turn null without running a loop.
void deliverDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What a window made from a table must show, worked out here from the twips rather than by the
// renderer's own arithmetic.
int pixels(int twips) {
    // A pixel is 15 twips, 1440 to the inch over 96. The division drops the remainder, so 40 twips
    // give 2 pixels.
    return twips / 15;
}

QRect expectedBox(const forms::Control& control) {
    const forms::Twips& p = control.place;
    // Both ends are converted before subtracting, which can differ from converting the width
    // alone: left 10 and width 20 give ends at 0 and 2, so 2 pixels, where 20 / 15 would give 1.
    if (control.kind == forms::Kind::line) // the far end is a point in twips; height in pixels
        return QRect(pixels(p.left), pixels(p.top), pixels(p.left + p.width) - pixels(p.left),
                     p.height);
    return QRect(pixels(p.left), pixels(p.top), pixels(p.width), pixels(p.height));
}

int pixelsOf(const forms::Font& font) {
    return static_cast<int>(std::lround(font.points * 96 / 72)); // 9 pt is 12 pixels, 12 pt 16
}

// Right alignment leaves the switch by break and is answered by the final return, so the function
// returns a value on every path.
Qt::Alignment horizontal(forms::Align align) {
    switch (align) {
    case forms::Align::left:
        return Qt::AlignLeft;
    case forms::Align::centre:
        return Qt::AlignHCenter;
    case forms::Align::right:
        break;
    }
    return Qt::AlignRight;
}

QColor colour(forms::Colour colour) {
    // A table colour without fixed red, green and blue values is expected to be the application's
    // own window text colour, which depends on the palette in use.
    if (const std::optional<forms::Rgb> rgb = forms::rgbOf(colour))
        return QColor(rgb->red, rgb->green, rgb->blue);
    return QApplication::palette().color(QPalette::WindowText);
}

// One window under test. The form is held by reference, so the table must outlive the row. The
// factory hands back a new widget that the caller has to dispose of, either by deleting it or by
// closing it and delivering the deletion.
struct Window {
    const char* name;
    const forms::Form& form;
    std::function<QWidget*()> make;
    // The texts that replace the table's when the window loads.
    std::vector<std::pair<std::string, std::string>> loaded = {};
};

// This list is built before main runs, when no QApplication exists yet and no widget may be made.
// That is why it holds factories, called only inside the tests. In the stats row the window and
// the replacement texts must come from the same snapshot, or the text comparison fails.
const std::vector<Window> windows{
    {"story", forms::form2, [] { return new ui::Form2; }},
    {"note", forms::frmKakusi, [] { return new ui::frmKakusi; }},
    {"about", forms::frmAbout, [] { return new ui::frmAbout; }},
    {"stats", forms::frmData,
     [] { return new ui::frmData(stats::statisticsWindowTexts(testing_support::snapshot())); },
     testing_support::snapshotTexts},
};

// The id must belong to one of the rows above: the search result is dereferenced without comparing
// it with the end of the list.
const Window& window(forms::FormId id) {
    return *std::find_if(windows.begin(), windows.end(),
                         [&](const Window& w) { return w.form.id == id; });
}

// A text set at load wins over the table's; a control not named in the loaded list, or a window
// with an empty list, falls back to the table.
QString shownText(const Window& window, const forms::Control& control) {
    for (const auto& [name, text] : window.loaded)
        if (name == control.name)
            return QString::fromStdString(text);
    return qt(control.text);
}

class windows_test : public ::testing::Test {
  protected:
    // Runs before the first test of the suite, since no widget can be constructed without the
    // application object.
    static void SetUpTestSuite() { application(); }
};

// QIcon has no comparison by content, so both icons are rendered at the same 32 by 32 size and
// compared as pixels.
QImage iconImage(const QIcon& icon) {
    return icon.pixmap(QSize(32, 32)).toImage();
}

TEST_F(windows_test, each_window_has_its_caption_size_and_frame) {
    for (const Window& row : windows) {
        SCOPED_TRACE(row.name);
        const forms::Form& form = row.form;
        // The window is neither shown nor closed here, so its delete-on-close attribute does not
        // come into play and the unique_ptr is its only owner.
        std::unique_ptr<QWidget> window(row.make());
        const Qt::WindowFlags flags = window->windowFlags();
        EXPECT_EQ(window->windowTitle(), qt(form.caption));
        EXPECT_EQ(window->size(), QSize(pixels(form.clientWidth), pixels(form.clientHeight)));
        EXPECT_EQ(window->windowType(), form.inTaskBar ? Qt::Window : Qt::Tool);
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), form.minimizeButton);
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), form.maximizeButton);
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        // A window whose smallest and largest sizes are equal cannot be resized, so the two must
        // match for a fixed dialog and must differ for other frames.
        EXPECT_EQ(window->minimumSize() == window->maximumSize(),
                  form.frame == forms::Frame::fixedDialog);
        EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
        // Qt sets this attribute by itself only for ordinary windows, not for tool windows. It
        // decides whether an open window holds back lastWindowClosed, which the test of windows
        // outliving the main one depends on.
        EXPECT_TRUE(window->testAttribute(Qt::WA_QuitOnClose));
        if (form.programIcon)
            EXPECT_EQ(iconImage(window->windowIcon()), iconImage(ui::programIcon()));
        else
            EXPECT_TRUE(window->windowIcon().isNull());
        if (form.placed) {
            EXPECT_EQ(window->geometry().topLeft(),
                      QPoint(pixels(form.placeLeft), pixels(form.placeTop)));
        }
    }
}

TEST_F(windows_test, each_control_has_its_place_text_font_and_colour) {
    for (const Window& window : windows) {
        std::unique_ptr<QWidget> built(window.make());
        for (const forms::Control& row : window.form.controls) {
            SCOPED_TRACE(std::string(window.name) + " " + std::string(row.name));
            // Controls are found by object name, which must equal the table's name, including the
            // index of an array member such as Line1(0).
            auto* control = built->findChild<QWidget*>(qt(row.name));
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->geometry(), expectedBox(row));
            // isHidden tells whether the control itself was hidden. isVisible would be false for
            // every control here, because the window around them has not been shown.
            EXPECT_EQ(control->isHidden(), row.hidden);
            if (row.kind == forms::Kind::label) {
                auto* label = qobject_cast<QLabel*>(control);
                ASSERT_NE(label, nullptr);
                EXPECT_EQ(label->text(), shownText(window, row));
                // The mask leaves out the vertical part of the alignment, which the table's left,
                // centre and right say nothing about.
                EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, horizontal(row.align));
                EXPECT_TRUE(label->wordWrap());
                EXPECT_EQ(label->palette().color(QPalette::WindowText), colour(row.colour));
            }
            if (row.kind == forms::Kind::label || row.kind == forms::Kind::button) {
                EXPECT_EQ(control->font().family(), qt(row.font.family));
                EXPECT_EQ(control->font().pixelSize(), pixelsOf(row.font));
            }
            if (row.kind == forms::Kind::button) {
                auto* button = qobject_cast<QPushButton*>(control);
                ASSERT_NE(button, nullptr);
                EXPECT_EQ(button->text(), qt(row.text));
            }
            if (row.kind == forms::Kind::line) {
                // A line's colour is looked up as its background, the Window role, whereas a
                // label's is its text colour, WindowText.
                EXPECT_EQ(control->palette().color(QPalette::Window), colour(row.colour));
            }
            if (row.kind == forms::Kind::picture) {
                auto* picture = qobject_cast<QLabel*>(control);
                ASSERT_NE(picture, nullptr);
                if (row.border == forms::Border::sunken) {
                    EXPECT_EQ(picture->frameShadow(), QFrame::Sunken);
                    EXPECT_EQ(picture->frameWidth(), 2); // with the 32-pixel icon: the 36 box
                }
                // The picture is compared only if the program icon could be loaded; a null icon
                // has no pixels to compare.
                if (row.content == forms::Content::programIcon && !ui::programIcon().isNull()) {
                    EXPECT_EQ(picture->pixmap().toImage(), iconImage(ui::programIcon()));
                }
            }
        }
    }
}

// The tables themselves, pinned in pixels and characters: a table and a renderer that were
// both wrong would agree with each other above.
TEST_F(windows_test, windows_show_the_games_own_layout_and_texts) {
    // Boxes are x, y, width and height in pixels within the window. Neither the twips conversion
    // nor the tables' own texts take part in these expectations, so a deliberate change of layout
    // or wording has to be repeated here.
    const struct {
        forms::FormId form;
        const char* control;
        QRect box;
        const char* text; // none for a line or a picture
    } rows[] = {
        {forms::FormId::Form2, "Label3", {80, 8, 137, 17}, "ストーリー(笑)"},
        {forms::FormId::Form2,
         "Label1",
         {16, 32, 273, 73},
         "安蜜三年､日本は混沌とした戦乱の世にあった｡多くの剛の者が天下を取ろうと現れては消えてい"
         "った｡そんなくすんだ灰色の時代の中､自らの技を極めることのみを追い求め､刹那に命を賭ける者"
         "達がいた。彼らは「真の勝負は刹那の内にあり」という理念のもと、いつとはなしにとある平原に"
         "集う｡ "},
        {forms::FormId::Form2,
         "Label2",
         {16, 120, 273, 81},
         "見切りによる刹那的な勝負が繰り返されるその平原は､いつしか「刹那野」と呼ばれるようになっ"
         "た。血のような色をした夕日を背に、ある者は消え､ある者はひたすら何かを追い求めた｡まるで､"
         "世の中を凝縮して描き出すかのように…。彼らの求める物は何なのか？刹那の内に何があるという"
         "のか…。そして、今日もまた一人…"},
        {forms::FormId::Form2, "Command1", {120, 208, 73, 33}, "OK"},
        {forms::FormId::frmKakusi,
         "Label1",
         {40, 8, 241, 25},
         "称号は、１０，１５，２０人斬った時に変わります。以降、１０人斬るごとに称号が変わります"
         "。"},
        {forms::FormId::frmKakusi,
         "Label2",
         {40, 40, 233, 49},
         "今回のバージョンの３０～１００人斬りの称号は、前回募集した称号名付けコンテストに応募して"
         "いただいた成績優秀な方につけていただきました。どんな名前かはお楽しみ！"},
        {forms::FormId::frmKakusi,
         "Label3",
         {40, 104, 241, 73},
         "あと、実は今回も３０～１００人斬ったときにパスワードを表示するようにしてあります。次回("
         "があるとしたら)は敵に名前を付けてあげたいな～なんて思っています。そこで、こりずにまた名"
         "前を募集。我こそはって方はパスワードと共にメールをお送り下さい。（勝手ながら先着順とし"
         "ます）"},
        {forms::FormId::frmKakusi, "Command1", {120, 192, 73, 25}, "OK"},
        {forms::FormId::frmAbout, "picIcon", {16, 16, 36, 36}, nullptr},
        {forms::FormId::frmAbout, "lblTitle", {70, 16, 259, 16}, "タイトル：刹那野の夕映え"},
        {forms::FormId::frmAbout, "lblVersion", {70, 32, 259, 15}, "ﾊﾞｰｼﾞｮﾝ：0.6"},
        {forms::FormId::frmAbout,
         "lblDescription",
         {72, 48, 259, 38},
         "ぜひ、１０、２０、…１００人斬りを目指してください。\u3000もちろん自分で目標を立てて、も"
         "っと上を目指してもかまいません。このソフトで集中力がつくかも？"},
        {forms::FormId::frmAbout, "Label1", {72, 88, 265, 17}, "連絡先：setsuna@example.com"},
        {forms::FormId::frmAbout, "Line1(0)", {8, 112, 369, 2}, nullptr},
        {forms::FormId::frmAbout, "Line1(1)", {8, 112, 370, 1}, nullptr},
        {forms::FormId::frmAbout,
         "lblDisclaimer",
         {8, 120, 258, 23},
         "今回のバージョンいかがでしょうか？"},
        {forms::FormId::frmAbout, "cmdOK", {283, 120, 92, 23}, "OK"},
        {forms::FormId::frmData, "Label1", {56, 24, 105, 17}, "今まで遊んだ回数："},
        {forms::FormId::frmData, "lblAsondakazu", {168, 24, 65, 17}, "15"},
        {forms::FormId::frmData, "Label13", {16, 288, 145, 17}, "１００人斬りまで行った回数："},
        {forms::FormId::frmData, "lblKazu(9)", {168, 288, 97, 17}, "32767"},
        {forms::FormId::frmData, "lblSikirikazu", {168, 312, 121, 17}, "321"},
        {forms::FormId::frmData, "picIcon", {16, 24, 36, 36}, nullptr},
        {forms::FormId::frmData, "Line1", {0, 336, 304, 1}, nullptr},
        {forms::FormId::frmData, "lblHitokoto", {8, 352, 225, 17}, "今日の調子はいかがですか？"},
        {forms::FormId::frmData, "Command1", {240, 344, 57, 25}, "OK"},
    };
    for (const auto& row : rows) {
        const Window& made = window(row.form);
        SCOPED_TRACE(std::string(made.name) + " " + row.control);
        std::unique_ptr<QWidget> built(made.make());
        auto* control = built->findChild<QWidget*>(QString::fromUtf8(row.control));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), row.box);
        // Pictures are QLabels too, so the type alone does not single out rows with text; the null
        // text of picIcon skips the comparison.
        if (auto* label = qobject_cast<QLabel*>(control); label && row.text) {
            EXPECT_EQ(label->text(), QString::fromUtf8(row.text));
        }
        // Every button row gives a text, so there is no null check here.
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            EXPECT_EQ(button->text(), QString::fromUtf8(row.text));
        }
    }

    // QWidget::size leaves out the title bar and frame, so these are client sizes.
    const struct {
        forms::FormId form;
        const char* caption;
        QSize client;
    } frames[] = {
        {forms::FormId::Form2, "ストーリー", {312, 243}},
        {forms::FormId::frmKakusi, "隠し要素(？）について", {312, 223}},
        {forms::FormId::frmAbout, "ﾊﾞｰｼﾞｮﾝ情報", {382, 147}},
        {forms::FormId::frmData, "いろいろデータ", {308, 379}},
    };
    for (const auto& row : frames) {
        const Window& made = window(row.form);
        SCOPED_TRACE(made.name);
        std::unique_ptr<QWidget> built(made.make());
        EXPECT_EQ(built->windowTitle(), QString::fromUtf8(row.caption));
        EXPECT_EQ(built->size(), row.client);
    }

    // Covers each of the three alignments and both font sizes: 12 points come to 16 pixels and 9
    // points to 12.
    const struct {
        forms::FormId form;
        const char* label;
        Qt::Alignment align;
        int fontPixels;
    } looks[] = {
        {forms::FormId::Form2, "Label3", Qt::AlignHCenter, 16},
        {forms::FormId::Form2, "Label1", Qt::AlignLeft, 12},
        {forms::FormId::frmData, "Label13", Qt::AlignRight, 12},
        {forms::FormId::frmData, "lblKazu(9)", Qt::AlignLeft, 12},
    };
    for (const auto& row : looks) {
        const Window& made = window(row.form);
        SCOPED_TRACE(std::string(made.name) + " " + row.label);
        std::unique_ptr<QWidget> built(made.make());
        auto* label = built->findChild<QLabel*>(QString::fromUtf8(row.label));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, row.align);
        EXPECT_EQ(label->font().pixelSize(), row.fontPixels);
    }
}

TEST_F(windows_test, about_window_opens_at_its_place_with_an_etched_separator) {
    ui::frmAbout about;
    // The position is read before the window is shown, so the window manager has had no chance to
    // move it.
    EXPECT_EQ(about.geometry().topLeft(), QPoint(156, 129));

    // The grey line is drawn after, so over, the white one.
    auto* white = about.findChild<QWidget*>(QStringLiteral("Line1(0)"));
    auto* grey = about.findChild<QWidget*>(QStringLiteral("Line1(1)"));
    ASSERT_TRUE(white && grey);
    EXPECT_EQ(white->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(grey->palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));
    // Sibling widgets stack in the order they were added, the later on top. White fills rows 112
    // and 113 and grey only row 112, so the white row left showing below the grey one makes the
    // etched look. Swapping the two would hide all of the grey line but its last pixel on the
    // right.
    EXPECT_GT(about.children().indexOf(grey), about.children().indexOf(white));
}

TEST_F(windows_test, coloured_labels_draw_in_their_colour) {
    ui::frmAbout about;
    ui::frmData data(stats::statisticsWindowTexts(testing_support::snapshot()));
    // The colours are written out instead of taken from the tables, so a wrong colour entry in a
    // table shows up here.
    const struct {
        QWidget* window;
        const char* label;
        QColor colour;
    } rows[] = {
        {&about, "lblTitle", Qt::black},
        {&about, "lblDescription", Qt::black},
        {&about, "lblDisclaimer", Qt::black},
        {&data, "lblHitokoto", Qt::red},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        auto* label = row.window->findChild<QLabel*>(QString::fromUtf8(row.label));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), row.colour);
    }
}

TEST_F(windows_test, ok_closes_and_discards_each_window) {
    for (const Window& row : windows) {
        SCOPED_TRACE(row.name);
        // The window deletes itself after closing, so it is held by a QPointer, which turns null
        // at that moment; a unique_ptr would delete it a second time.
        QPointer<QWidget> window = row.make();
        window->show();
        auto* ok = window->findChild<QPushButton*>(qt(row.form.okButton));
        ASSERT_NE(ok, nullptr);
        ok->click();
        EXPECT_FALSE(window->isVisible());
        deliverDeletes();
        EXPECT_TRUE(window.isNull());
        // Does nothing if the window has gone as expected, and frees it if the check above failed.
        delete window.data();
    }
}

// Only the version information's OK answers Enter and Escape wherever the focus is; the other
// OK buttons answer Enter only while they have the focus, and Escape not at all.
TEST_F(windows_test, keys_close_a_window_only_where_its_ok_answers_them) {
    const struct {
        forms::FormId window;
        Qt::Key key;
        // The key is sent straight to the chosen widget, so sending it to the window tests the
        // answer that does not depend on the button having the focus.
        bool toOk; // sent to the OK button, which has the focus, rather than to the window
        bool closes;
    } rows[] = {
        {forms::FormId::frmAbout, Qt::Key_Escape, false, true},
        {forms::FormId::frmAbout, Qt::Key_Return, false, true},
        {forms::FormId::Form2, Qt::Key_Escape, false, false},
        {forms::FormId::frmKakusi, Qt::Key_Escape, false, false},
        {forms::FormId::frmData, Qt::Key_Escape, false, false},
        {forms::FormId::Form2, Qt::Key_Return, true, true},
        {forms::FormId::frmKakusi, Qt::Key_Return, true, true},
        {forms::FormId::frmData, Qt::Key_Return, true, true},
    };
    for (const auto& row : rows) {
        const Window& made = window(row.window);
        SCOPED_TRACE(std::string(made.name) + (row.key == Qt::Key_Escape ? " Escape" : " Enter"));
        if (!row.toOk) { // the table says so too
            EXPECT_EQ(made.form.okAnswersEnterAndEscape, row.closes);
        }
        QPointer<QWidget> window = made.make();
        window->show();
        auto* ok = window->findChild<QPushButton*>(qt(made.form.okButton));
        ASSERT_NE(ok, nullptr);
        QTest::keyClick(row.toOk ? static_cast<QWidget*>(ok) : window.data(), row.key);
        EXPECT_EQ(!window->isVisible(), row.closes);
        // A closed window still exists here because its posted deletion has not been delivered.
        // Deleting it directly also drops that pending event, and serves equally for the windows
        // that stayed open.
        delete window.data();
    }
}

TEST_F(windows_test, story_blocks_every_other_window_until_it_closes) {
    QWidget main;
    auto* mainButton = new QPushButton(QStringLiteral("勝負！"), &main);
    mainButton->setGeometry(10, 10, 80, 40);
    main.show();
    QPointer<ui::frmData> data =
        new ui::frmData(stats::statisticsWindowTexts(testing_support::snapshot()));
    data->show();
    auto* dataOk = data->findChild<QPushButton*>(QStringLiteral("Command1"));
    int mainClicks = 0;
    QObject::connect(mainButton, &QPushButton::clicked, [&] { ++mainClicks; });

    QPointer<QWidget> story;
    // showUntilClosed does not return while the story is open, so the checks are queued first and
    // run from the event loop that waits inside it.
    QTimer::singleShot(0, [&] {
        story = main.findChild<ui::Form2*>();
        if (!story)
            return ADD_FAILURE() << "the story is not open";
        EXPECT_EQ(QApplication::activeModalWidget(), story.data());
        EXPECT_EQ(story->windowModality(), Qt::ApplicationModal);
        // The clicks go to the native window rather than to the button widget, because a modal
        // window blocks others in Qt's window-level input handling, which a direct send would
        // bypass. The button's centre is therefore mapped to window coordinates.
        for (QWidget* button : {static_cast<QWidget*>(mainButton), static_cast<QWidget*>(dataOk)})
            QTest::mouseClick(button->window()->windowHandle(), Qt::LeftButton, {},
                              button->mapTo(button->window(), button->rect().center()));
        EXPECT_EQ(mainClicks, 0);
        EXPECT_TRUE(data && data->isVisible());
        story->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        if (story && story->isVisible()) // never leave the test waiting on the story
            story->close();
    });
    ui::showUntilClosed(new ui::Form2(&main));

    // No deliverDeletes comes before this: the story must already be destroyed when
    // showUntilClosed returns.
    EXPECT_TRUE(story.isNull());
    // The same button, clicked the same way, now counts. This shows that the earlier zero came
    // from the blocking and not from clicks that missed.
    QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, mainButton->geometry().center());
    EXPECT_EQ(mainClicks, 1);
    // The statistics window was given no parent, so the main window's end would not free it.
    delete data.data();
}

// Bringing a window forward must clear the minimized state and nothing else, so one minimized from
// maximized comes back maximized. The slot is a guarded pointer: while it points to a window that
// one is reused, and once it is null the factory is called again.
TEST_F(windows_test, open_or_raise_brings_the_open_window_forward_unchanged) {
    const struct {
        const char* name;
        Qt::WindowStates before;
        Qt::WindowStates after;
    } rows[] = {
        {"normal", Qt::WindowNoState, Qt::WindowNoState},
        {"minimized", Qt::WindowMinimized, Qt::WindowNoState},
        {"maximized", Qt::WindowMaximized, Qt::WindowMaximized},
        {"minimized from maximized", Qt::WindowMinimized | Qt::WindowMaximized,
         Qt::WindowMaximized},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QPointer<ui::frmKakusi> slot;
        int made = 0;
        const auto make = [&] {
            ++made;
            return new ui::frmKakusi;
        };
        ui::openOrBringForward(slot, make);
        ASSERT_TRUE(slot && slot->isVisible());
        ui::frmKakusi* first = slot;
        slot->setWindowState(row.before);

        // The factory must not run this time; the count staying at 1 and the unchanged pointer
        // both show it.
        ui::openOrBringForward(slot, make);
        EXPECT_EQ(made, 1);
        EXPECT_EQ(slot.data(), first);
        EXPECT_TRUE(slot->isVisible());
        // Whether the window is active depends on the window system giving it the focus, so that
        // bit is left out of the comparison.
        EXPECT_EQ(slot->windowState() & ~Qt::WindowActive, row.after);

        slot->close();
        // Without this the closed window would still fill the slot, and the check for null and the
        // second making would both fail.
        deliverDeletes();
        EXPECT_TRUE(slot.isNull());
        ui::openOrBringForward(slot, make);
        EXPECT_EQ(made, 2);
        delete slot.data();
    }
}

TEST_F(windows_test, windows_opened_beside_the_main_window_outlive_it) {
    QApplication& app = application();
    // lastWindowClosed is held back by any visible window that counts for quitting, so one left
    // over from another test would spoil the counts below.
    for (QWidget* other : QApplication::topLevelWidgets())
        ASSERT_FALSE(other->isVisible()) << "the program's end cannot be seen beside other windows";
    int lastClosed = 0;
    const auto connection =
        QObject::connect(&app, &QGuiApplication::lastWindowClosed, [&] { ++lastClosed; });
    // Made with new because closing it deletes it; the pointer must not be used after the
    // deletions are delivered below.
    auto* main = new QWidget;
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->show();
    QPointer<ui::frmData> data;
    QPointer<ui::frmKakusi> note;
    QPointer<ui::frmAbout> about;
    ui::openOrBringForward(data, [] {
        return new ui::frmData(stats::statisticsWindowTexts(testing_support::snapshot()));
    });
    ui::openOrBringForward(note, [] { return new ui::frmKakusi; });
    ui::openOrBringForward(about, [] { return new ui::frmAbout; });

    // The program's end is only decided inside the running event loop.
    QTimer::singleShot(0, [&] {
        main->close();
        // Destroys the main window for real, so the checks that follow would catch a window that
        // was its child and went with it.
        deliverDeletes();
        EXPECT_TRUE(data && data->isVisible());
        EXPECT_TRUE(note && note->isVisible());
        EXPECT_TRUE(about && about->isVisible());
        data->close();
        note->close();
        EXPECT_EQ(lastClosed, 0) << "the open version information must keep the program running";
        about->close();
        // The signal must come once, from the last of the four windows to close.
        EXPECT_EQ(lastClosed, 1);
        QCoreApplication::exit(0);
    });
    const bool quits = app.quitOnLastWindowClosed();
    // With quitting switched off, the last close only emits the signal, and the loop ends by the
    // explicit exit after all checks have run. The setting belongs to the shared application, so
    // its old value is saved and put back afterwards.
    app.setQuitOnLastWindowClosed(false);
    QApplication::exec();
    app.setQuitOnLastWindowClosed(quits);
    // The connected lambda refers to a local counter, so it must be disconnected before this test
    // returns.
    QObject::disconnect(connection);
    deliverDeletes();
}

TEST_F(windows_test, statistics_window_keeps_the_values_it_opened_with) {
    stats::Counters counters = testing_support::snapshot();
    ui::frmData data(stats::statisticsWindowTexts(counters));
    data.show();
    // The window was built from texts made out of the counters, so changing 15 to 200 and 20 to 1
    // afterwards must not reach its labels.
    counters.asondakazu = 200;
    counters.kazu[0] = 1;
    // Gives any refresh waiting in the event queue the chance to run before the labels are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(data.findChild<QLabel*>(QStringLiteral("lblAsondakazu"))->text(), "15");
    EXPECT_EQ(data.findChild<QLabel*>(QStringLiteral("lblKazu(0)"))->text(), "20");
    EXPECT_EQ(data.findChild<QLabel*>(QStringLiteral("lblHitokoto"))->text(),
              QStringLiteral("今日の調子はいかがですか？"));
}

} // namespace
