#include "duel/counters.h"
#include "stats/greeting.h"
#include "ui/about_window.h"
#include "ui/look.h"
#include "ui/note_window.h"
#include "ui/stats_window.h"
#include "ui/story_window.h"
#include "ui/window_keeper.h"
#include "ui/window_parts.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The test main may have made the application object already; otherwise it is made here and
// never destroyed, because destroying it after main has returned crashes in Qt's own teardown.
QApplication& application() {
    if (auto* running = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *running;
    static int argc = 1;
    static char name[] = "windows_test";
    static char* argv[] = {name, nullptr};
    auto* app = new QApplication(argc, argv);
    ui::installFontSubstitutes();
    return *app;
}

// Every value differs, so a value in the wrong row shows. saikouti differs from konkaisaikou:
// the best-score row must show this run's best.
duel::Counters snapshot() {
    duel::Counters counters;
    counters.saikouti = 42;
    counters.asondakazu = 15;
    counters.kazu = {20, 19, 18, 17, 16, 14, 13, 12, 11, 32767};
    counters.sikirikazu = 321;
    counters.konkaisaikou = 3;
    return counters;
}

void deliverDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

enum class Kind { label, button, picture, line };

struct Control {
    const char* name;
    Kind kind;
    QRect box; // pixels inside the client area
    const char* text = nullptr;
    Qt::Alignment align = Qt::AlignLeft; // labels only
    int fontPixels = 12;                 // labels only: 9 pt is 12 pixels, 12 pt is 16
};

const std::vector<Control> storyControls{
    {"Label3", Kind::label, {80, 8, 137, 17}, "ストーリー(笑)", Qt::AlignHCenter, 16},
    {"Label1",
     Kind::label,
     {16, 32, 273, 73},
     "安蜜三年､日本は混沌とした戦乱の世にあった｡多くの剛の者が天下を取ろうと現れては消えていった"
     "｡そんなくすんだ灰色の時代の中､自らの技を極めることのみを追い求め､刹那に命を賭ける者達がい"
     "た。彼らは「真の勝負は刹那の内にあり」という理念のもと、いつとはなしにとある平原に集う｡ "},
    {"Label2",
     Kind::label,
     {16, 120, 273, 81},
     "見切りによる刹那的な勝負が繰り返されるその平原は､いつしか「刹那野」と呼ばれるようになった"
     "。血のような色をした夕日を背に、ある者は消え､ある者はひたすら何かを追い求めた｡まるで､世の"
     "中を凝縮して描き出すかのように…。彼らの求める物は何なのか？刹那の内に何があるというのか…"
     "。そして、今日もまた一人…"},
    {"Command1", Kind::button, {120, 208, 73, 33}, "OK"},
};

const std::vector<Control> noteControls{
    {"Label1",
     Kind::label,
     {40, 8, 241, 25},
     "称号は、１０，１５，２０人斬った時に変わります。以降、１０人斬るごとに称号が変わります。"},
    {"Label2",
     Kind::label,
     {40, 40, 233, 49},
     "今回のバージョンの３０～１００人斬りの称号は、前回募集した称号名付けコンテストに応募していた"
     "だいた成績優秀な方につけていただきました。どんな名前かはお楽しみ！"},
    {"Label3",
     Kind::label,
     {40, 104, 241, 73},
     "あと、実は今回も３０～１００人斬ったときにパスワードを表示するようにしてあります。次回(があ"
     "るとしたら)は敵に名前を付けてあげたいな～なんて思っています。そこで、こりずにまた名前を募集"
     "。我こそはって方はパスワードと共にメールをお送り下さい。（勝手ながら先着順とします）"},
    {"Command1", Kind::button, {120, 192, 73, 25}, "OK"},
};

const std::vector<Control> aboutControls{
    {"picIcon", Kind::picture, {16, 16, 36, 36}},
    {"lblTitle", Kind::label, {70, 16, 259, 16}, "タイトル：刹那野の夕映え"},
    {"lblVersion", Kind::label, {70, 32, 259, 15}, "ﾊﾞｰｼﾞｮﾝ：0.6"},
    {"lblDescription",
     Kind::label,
     {72, 48, 259, 38},
     "ぜひ、１０、２０、…１００人斬りを目指してください。\u3000もちろん自分で目標を立てて、もっと"
     "上を目指してもかまいません。このソフトで集中力がつくかも？"},
    {"Label1", Kind::label, {72, 88, 265, 17}, "連絡先：setsuna@example.com"},
    {"Line1(0)", Kind::line, {8, 112, 369, 2}},
    {"Line1(1)", Kind::line, {8, 112, 370, 1}},
    {"lblDisclaimer", Kind::label, {8, 120, 258, 23}, "今回のバージョンいかがでしょうか？"},
    {"cmdOK", Kind::button, {283, 120, 92, 23}, "OK"},
};

// Captions right-aligned, values left-aligned; the values are those of snapshot().
const std::vector<Control> statsControls{
    {"Label1", Kind::label, {56, 24, 105, 17}, "今まで遊んだ回数：", Qt::AlignRight},
    {"lblAsondakazu", Kind::label, {168, 24, 65, 17}, "15"},
    {"Label5", Kind::label, {56, 48, 105, 17}, "今回最高スコア：", Qt::AlignRight},
    {"lblMax", Kind::label, {168, 48, 89, 17}, "3"},
    {"Label2", Kind::label, {24, 72, 137, 17}, "１０人斬りまで行った回数：", Qt::AlignRight},
    {"lblKazu(0)", Kind::label, {168, 72, 97, 17}, "20"},
    {"Label3", Kind::label, {16, 96, 145, 17}, "２０人斬りまで行った回数：", Qt::AlignRight},
    {"lblKazu(1)", Kind::label, {168, 96, 97, 17}, "19"},
    {"Label6", Kind::label, {16, 120, 145, 17}, "３０人斬りまで行った回数：", Qt::AlignRight},
    {"lblKazu(2)", Kind::label, {168, 120, 97, 17}, "18"},
    {"Label7", Kind::label, {16, 144, 145, 17}, "４０人斬りまで行った回数：", Qt::AlignRight},
    {"lblKazu(3)", Kind::label, {168, 144, 97, 17}, "17"},
    {"Label8", Kind::label, {16, 168, 145, 17}, "５０人斬りまで行った回数：", Qt::AlignRight},
    {"lblKazu(4)", Kind::label, {168, 168, 97, 17}, "16"},
    {"Label9", Kind::label, {16, 192, 145, 17}, "６０人斬りまで行った回数：", Qt::AlignRight},
    {"lblKazu(5)", Kind::label, {168, 192, 97, 17}, "14"},
    {"Label10", Kind::label, {16, 216, 145, 17}, "７０人斬りまで行った回数：", Qt::AlignRight},
    {"lblKazu(6)", Kind::label, {168, 216, 97, 17}, "13"},
    {"Label11", Kind::label, {16, 240, 145, 17}, "８０人斬りまで行った回数：", Qt::AlignRight},
    {"lblKazu(7)", Kind::label, {168, 240, 97, 17}, "12"},
    {"Label12", Kind::label, {16, 264, 145, 17}, "９０人斬りまで行った回数：", Qt::AlignRight},
    {"lblKazu(8)", Kind::label, {168, 264, 97, 17}, "11"},
    {"Label13", Kind::label, {16, 288, 145, 17}, "１００人斬りまで行った回数：", Qt::AlignRight},
    {"lblKazu(9)", Kind::label, {168, 288, 97, 17}, "32767"},
    {"Label4", Kind::label, {24, 312, 137, 17}, "仕切りなおしの回数：", Qt::AlignRight},
    {"lblSikirikazu", Kind::label, {168, 312, 121, 17}, "321"},
    {"picIcon", Kind::picture, {16, 24, 36, 36}},
    {"Line1", Kind::line, {0, 336, 304, 1}},
    {"lblHitokoto", Kind::label, {8, 352, 225, 17}, "今日の調子はいかがですか？"},
    {"Command1", Kind::button, {240, 344, 57, 25}, "OK"},
};

struct Window {
    const char* name;
    std::function<QWidget*()> make;
    const char* caption;
    QSize client;
    Qt::WindowType type;
    bool minMax;
    bool programIcon; // else no window icon at all
    bool fixedSize;
    const char* ok; // the button that closes it
    const std::vector<Control>& controls;
};

// clang-format off
const std::vector<Window> windows{
    // name, make, caption, client, type, minMax, programIcon, fixedSize, ok, controls
    {"story", [] { return new ui::Form2; }, "ストーリー", {312, 243}, Qt::Window,
     false, true, false, "Command1", storyControls},
    {"note", [] { return new ui::frmKakusi; }, "隠し要素(？）について", {312, 223}, Qt::Window,
     true, false, false, "Command1", noteControls},
    {"about", [] { return new ui::frmAbout; }, "ﾊﾞｰｼﾞｮﾝ情報", {382, 147}, Qt::Tool,
     false, true, true, "cmdOK", aboutControls},
    {"stats", [] { return new ui::frmData(snapshot()); }, "いろいろデータ", {308, 379}, Qt::Window,
     true, false, false, "Command1", statsControls},
};
// clang-format on

class windows_test : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { application(); }
};

QImage iconImage(const QIcon& icon) {
    return icon.pixmap(QSize(32, 32)).toImage();
}

TEST_F(windows_test, each_window_has_its_caption_size_and_frame) {
    for (const Window& row : windows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<QWidget> window(row.make());
        const Qt::WindowFlags flags = window->windowFlags();
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(row.caption));
        EXPECT_EQ(window->size(), row.client);
        EXPECT_EQ(window->windowType(), row.type);
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), row.minMax);
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), row.minMax);
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(window->minimumSize() == window->maximumSize(), row.fixedSize);
        EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
        if (row.programIcon)
            EXPECT_EQ(iconImage(window->windowIcon()), iconImage(ui::programIcon()));
        else
            EXPECT_TRUE(window->windowIcon().isNull());
    }
}

TEST_F(windows_test, each_control_has_its_place_text_and_font) {
    for (const Window& window : windows) {
        std::unique_ptr<QWidget> built(window.make());
        for (const Control& row : window.controls) {
            SCOPED_TRACE(std::string(window.name) + " " + row.name);
            auto* control = built->findChild<QWidget*>(QString::fromUtf8(row.name));
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->geometry(), row.box);
            if (row.kind == Kind::label) {
                auto* label = qobject_cast<QLabel*>(control);
                ASSERT_NE(label, nullptr);
                EXPECT_EQ(label->text(), QString::fromUtf8(row.text));
                EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, row.align);
                EXPECT_TRUE(label->wordWrap());
                EXPECT_EQ(label->font().family(), ui::gothicFamily);
                EXPECT_EQ(label->font().pixelSize(), row.fontPixels);
            }
            if (row.kind == Kind::button) {
                auto* button = qobject_cast<QPushButton*>(control);
                ASSERT_NE(button, nullptr);
                EXPECT_EQ(button->text(), QString::fromUtf8(row.text));
            }
        }
    }
}

TEST_F(windows_test, about_window_opens_at_its_place_with_an_etched_separator) {
    ui::frmAbout about;
    EXPECT_EQ(about.geometry().topLeft(), QPoint(156, 129));

    // The grey line is drawn after, so over, the white one.
    auto* white = about.findChild<QWidget*>(QStringLiteral("Line1(0)"));
    auto* grey = about.findChild<QWidget*>(QStringLiteral("Line1(1)"));
    ASSERT_TRUE(white && grey);
    EXPECT_EQ(white->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(grey->palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));
    EXPECT_GT(about.children().indexOf(grey), about.children().indexOf(white));
}

TEST_F(windows_test, coloured_labels_draw_in_their_colour) {
    ui::frmAbout about;
    ui::frmData data(snapshot());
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
        QPointer<QWidget> window = row.make();
        window->show();
        auto* ok = window->findChild<QPushButton*>(QString::fromUtf8(row.ok));
        ASSERT_NE(ok, nullptr);
        ok->click();
        EXPECT_FALSE(window->isVisible());
        deliverDeletes();
        EXPECT_TRUE(window.isNull());
        delete window.data();
    }
}

// Only the version information's OK answers Enter and Escape wherever the focus is; the other
// OK buttons answer Enter only while they have the focus, and Escape not at all.
TEST_F(windows_test, keys_close_a_window_only_where_its_ok_answers_them) {
    const struct {
        const char* window;
        Qt::Key key;
        bool toOk; // sent to the OK button, which has the focus, rather than to the window
        bool closes;
    } rows[] = {
        {"about", Qt::Key_Escape, false, true},  {"about", Qt::Key_Return, false, true},
        {"story", Qt::Key_Escape, false, false}, {"note", Qt::Key_Escape, false, false},
        {"stats", Qt::Key_Escape, false, false}, {"story", Qt::Key_Return, true, true},
        {"note", Qt::Key_Return, true, true},    {"stats", Qt::Key_Return, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.window) + (row.key == Qt::Key_Escape ? " Escape" : " Enter"));
        const auto found = std::find_if(windows.begin(), windows.end(), [&](const Window& w) {
            return std::string(w.name) == row.window;
        });
        ASSERT_NE(found, windows.end());
        QPointer<QWidget> window = found->make();
        window->show();
        auto* ok = window->findChild<QPushButton*>(QString::fromUtf8(found->ok));
        ASSERT_NE(ok, nullptr);
        QTest::keyClick(row.toOk ? static_cast<QWidget*>(ok) : window.data(), row.key);
        EXPECT_EQ(!window->isVisible(), row.closes);
        delete window.data();
    }
}

TEST_F(windows_test, story_blocks_every_other_window_until_it_closes) {
    QWidget main;
    auto* mainButton = new QPushButton(QStringLiteral("勝負！"), &main);
    mainButton->setGeometry(10, 10, 80, 40);
    main.show();
    QPointer<ui::frmData> data = new ui::frmData(snapshot());
    data->show();
    auto* dataOk = data->findChild<QPushButton*>(QStringLiteral("Command1"));
    int mainClicks = 0;
    QObject::connect(mainButton, &QPushButton::clicked, [&] { ++mainClicks; });

    QPointer<QWidget> story;
    QTimer::singleShot(0, [&] {
        story = main.findChild<ui::Form2*>();
        if (!story)
            return ADD_FAILURE() << "the story is not open";
        EXPECT_EQ(QApplication::activeModalWidget(), story.data());
        EXPECT_EQ(story->windowModality(), Qt::ApplicationModal);
        for (QWidget* button : {static_cast<QWidget*>(mainButton), static_cast<QWidget*>(dataOk)})
            QTest::mouseClick(button->window()->windowHandle(), Qt::LeftButton, {},
                              button->mapTo(button->window(), button->rect().center()));
        EXPECT_EQ(mainClicks, 0);
        EXPECT_TRUE(data && data->isVisible());
        story->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        if (story && story->isVisible()) // never leave the test waiting on the story
            story->close();
    });
    ui::showStory(&main);

    EXPECT_TRUE(story.isNull());
    QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, mainButton->geometry().center());
    EXPECT_EQ(mainClicks, 1);
    delete data.data();
}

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
        ui::openOrRaise(slot, make);
        ASSERT_TRUE(slot && slot->isVisible());
        ui::frmKakusi* first = slot;
        slot->setWindowState(row.before);

        ui::openOrRaise(slot, make);
        EXPECT_EQ(made, 1);
        EXPECT_EQ(slot.data(), first);
        EXPECT_TRUE(slot->isVisible());
        EXPECT_EQ(slot->windowState() & ~Qt::WindowActive, row.after);

        slot->close();
        deliverDeletes();
        EXPECT_TRUE(slot.isNull());
        ui::openOrRaise(slot, make);
        EXPECT_EQ(made, 2);
        delete slot.data();
    }
}

TEST_F(windows_test, windows_opened_beside_the_main_window_outlive_it) {
    QApplication& app = application();
    for (QWidget* other : QApplication::topLevelWidgets())
        ASSERT_FALSE(other->isVisible()) << "the program's end cannot be seen beside other windows";
    int lastClosed = 0;
    const auto connection =
        QObject::connect(&app, &QGuiApplication::lastWindowClosed, [&] { ++lastClosed; });
    auto* main = new QWidget;
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->show();
    QPointer<ui::frmData> data;
    QPointer<ui::frmKakusi> note;
    QPointer<ui::frmAbout> about;
    ui::openOrRaise(data, [] { return new ui::frmData(snapshot()); });
    ui::openOrRaise(note, [] { return new ui::frmKakusi; });
    ui::openOrRaise(about, [] { return new ui::frmAbout; });

    // The program's end is only decided inside the running event loop.
    QTimer::singleShot(0, [&] {
        main->close();
        deliverDeletes();
        EXPECT_TRUE(data && data->isVisible());
        EXPECT_TRUE(note && note->isVisible());
        EXPECT_TRUE(about && about->isVisible());
        data->close();
        note->close();
        EXPECT_EQ(lastClosed, 0) << "the open version information must keep the program running";
        about->close();
        EXPECT_EQ(lastClosed, 1);
        QCoreApplication::exit(0);
    });
    const bool quits = app.quitOnLastWindowClosed();
    app.setQuitOnLastWindowClosed(false);
    QApplication::exec();
    app.setQuitOnLastWindowClosed(quits);
    QObject::disconnect(connection);
    deliverDeletes();
}

TEST_F(windows_test, statistics_window_keeps_the_values_it_opened_with) {
    duel::Counters counters = snapshot();
    ui::frmData data(counters);
    data.show();
    counters.asondakazu = 200;
    counters.kazu[0] = 1;
    QCoreApplication::processEvents();
    EXPECT_EQ(data.findChild<QLabel*>(QStringLiteral("lblAsondakazu"))->text(), "15");
    EXPECT_EQ(data.findChild<QLabel*>(QStringLiteral("lblKazu(0)"))->text(), "20");
    EXPECT_EQ(data.findChild<QLabel*>(QStringLiteral("lblHitokoto"))->text(),
              QStringLiteral("今日の調子はいかがですか？"));
}

TEST(greeting, follows_the_times_played_with_exactly_ten_matching_no_test) {
    const struct {
        std::int16_t asondakazu;
        const char* text;
    } rows[] = {
        {-32768, "もっとあそんでほしいなぁ～"},    {0, "もっとあそんでほしいなぁ～"},
        {9, "もっとあそんでほしいなぁ～"},         {10, "いつも遊んでくれてありがとう！"},
        {11, "今日の調子はいかがですか？"},        {20, "今日の調子はいかがですか？"},
        {21, "いつも遊んでくれてありがとう！"},    {100, "いつも遊んでくれてありがとう！"},
        {101, "いっぱい遊んでくれてありがとう！"}, {32767, "いっぱい遊んでくれてありがとう！"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.asondakazu);
        EXPECT_EQ(stats::greeting(row.asondakazu), row.text);
    }
}

} // namespace
