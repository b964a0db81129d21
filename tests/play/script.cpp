/*
 * Builds the play script: scenarios made of steps, where a step either does something to the game
 * or states what must then be seen. Small functions make single steps, operator<< strings them
 * together, and larger helpers such as winAt and falseStart make the rounds that several scenarios
 * share. scenarios() builds the whole list once, on its first call, and hands out the same list
 * after that. A driver plays each scenario's steps in order, using isAction, needsTheKeyboard and
 * describe to handle and report a step, and leftOutBy to learn which scenarios it skips.
 */
#include "tests/play/script.h"

#include "duel/round_clock.h"
#include "forms/message_boxes.h"

#include <array>
#include <string_view>

namespace play {

namespace {

using namespace std::chrono_literals;
namespace answer = forms::answer;
using Steps = std::vector<Step>;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Returns the left operand so that steps can be chained. It takes a non-const reference, which no
// temporary can bind to; that is why the helpers first store their opening steps in a variable and
// append to that.
Steps& operator<<(Steps& steps, Step step) {
    steps.push_back(std::move(step));
    return steps;
}

// Appends a whole run of steps, so helpers mix freely with single steps in one chain. The two
// operands must be different vectors, since a vector may not insert a range of its own elements.
Steps& operator<<(Steps& steps, const Steps& more) {
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

// What the player does.

Step keyDown(Key key) {
    return {.act = Act::keyDown, .key = key};
}

Step keyUp(Key key) {
    return {.act = Act::keyUp, .key = key};
}

Steps press(Key key) {
    return {keyDown(key), keyUp(key)};
}

Step click(std::string control, std::string window = {}) {
    return {.act = Act::click, .window = std::move(window), .control = std::move(control)};
}

Step mouseDown(std::string control) {
    return {.act = Act::mouseDown, .control = std::move(control)};
}

Step mouseUp() {
    return {.act = Act::mouseUp};
}

Step menu(std::string entry) {
    return {.act = Act::menu, .control = std::move(entry)};
}

Step waitForSignal() {
    return {.act = Act::waitForSignal};
}

Step stall(std::chrono::milliseconds duration) {
    return {.act = Act::stall, .duration = duration};
}

Step ticksPass(int count) {
    // Keeps the count beside the duration worked out from it: ticksPass(7) carries 7 and seven
    // tick periods. A driver can use either, and describe reports the count.
    return {.act = Act::ticksPass, .duration = count * duel::tickPeriod, .count = count};
}

Step closeMain() {
    return {.act = Act::closeMain};
}

Step answerBox(std::int16_t clicked) {
    return {.act = Act::answerBox, .answer = clicked};
}

Step refuseSave(std::string why) {
    return {.act = Act::refuseSave, .text = std::move(why)};
}

Step allowSave() {
    return {.act = Act::allowSave};
}

Step systemEnd() {
    return {.act = Act::systemEnd};
}

Step secondStart() {
    return {.act = Act::secondStart};
}

// What must follow.

const std::vector<std::int16_t> ok{answer::ok};
const std::vector<std::int16_t> okCancel{answer::ok, answer::cancel};
const std::vector<std::int16_t> yesNo{answer::yes, answer::no};

// Expects a box with exactly this title, text and set of buttons, and also says how to answer it,
// so one step both checks and acts. An answer of 0 means that nobody answers it yet.
Step box(std::string title, std::string text, std::vector<std::int16_t> buttons,
         std::int16_t clicked = answer::ok) {
    return {.act = Act::box,
            .text = std::move(text),
            .title = std::move(title),
            .buttons = std::move(buttons),
            .answer = clicked};
}

// The box stays up while later steps run. Either an answerBox step answers it, as in
// failedSaveRetried, or the game ends with it open, as in systemEndDuringABox.
Step boxLeftOpen(std::string title, std::string text, std::vector<std::int16_t> buttons) {
    return box(std::move(title), std::move(text), std::move(buttons), 0);
}

// The answer field keeps box's default, ok, whatever the key is, even for Escape on a box with a
// cancel button. So byKey has to be looked at before answer, as describe does.
Step boxAnsweredByKey(std::string title, std::string text, std::vector<std::int16_t> buttons,
                      Key key) {
    Step step = box(std::move(title), std::move(text), std::move(buttons));
    step.byKey = true;
    step.key = key;
    return step;
}

Step picture(std::string file) {
    return {.act = Act::picture, .text = std::move(file)};
}

// An empty text stands for the picture built into the program; describe reads it the same way.
Step builtInPicture() {
    return {.act = Act::picture};
}

Step label(std::string control, std::string text, std::string window = {}) {
    return {.act = Act::label,
            .window = std::move(window),
            .control = std::move(control),
            .text = std::move(text)};
}

Step focus(std::string control) {
    return {.act = Act::focus, .control = std::move(control)};
}

Step enabled(std::string control, bool on) {
    return {.act = Act::enabled, .control = std::move(control), .on = on};
}

// The caption goes into the window field, not into control, and "on" tells whether the window must
// be open or closed.
Step window(std::string caption, bool open = true) {
    return {.act = Act::window, .window = std::move(caption), .on = open};
}

Step foremost() {
    return {.act = Act::foremost};
}

Step rows(Pairs pairs) {
    return {.act = Act::rows, .pairs = std::move(pairs)};
}

Step dataIni(Pairs pairs) {
    return {.act = Act::dataIni, .pairs = std::move(pairs)};
}

Step dataIniUnchanged() {
    return {.act = Act::dataIniUnchanged};
}

Step ended(int exitCode) {
    return {.act = Act::ended, .exitCode = exitCode};
}

// The game's files and texts.

constexpr std::array keys{"saikouti",     "asondakazu",   "jyuukazu",   "nijyuukazu",
                          "sanjyuukazu",  "yonjyuukazu",  "gojyuukazu", "rokujyuukazu",
                          "nanajyuukazu", "hatijyuukazu", "kujyuukazu", "hyakukazu",
                          "sikirikazu"};

// A Data.ini with these values in the order of its keys.
std::string dataIniWith(const std::array<int, keys.size()>& values) {
    // The lines end in \r\n. The first value belongs to saikouti, so an array that starts with 17
    // gives "[Data]", then "saikouti=17", and so on down to sikirikazu.
    std::string file = "[Data]\r\n";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        file += std::string(keys[i]) + "=" + std::to_string(values[i]) + "\r\n";
    }
    return file;
}

// Uses the same key order as dataIniWith, so arrays for the starting file and for the expected one
// can be compared place by place.
Pairs storedValues(const std::array<int, keys.size()>& values) {
    Pairs pairs;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        pairs.emplace_back(keys[i], std::to_string(values[i]));
    }
    return pairs;
}

// The strings at this level are built during static initialisation. A first call of scenarios()
// from another file's static initialiser could run before they exist; from main on they are ready.
const std::string statistics = "いろいろデータ";
const std::string shout = "いざ､勝負!";
const std::string won = "勝利！";

// The statistics window's captions, in the order of its rows.
constexpr std::array rowCaptions{
    "今まで遊んだ回数：",         "今回最高スコア：",           "１０人斬りまで行った回数：",
    "２０人斬りまで行った回数：", "３０人斬りまで行った回数：", "４０人斬りまで行った回数：",
    "５０人斬りまで行った回数：", "６０人斬りまで行った回数：", "７０人斬りまで行った回数：",
    "８０人斬りまで行った回数：", "９０人斬りまで行った回数：", "１００人斬りまで行った回数：",
    "仕切りなおしの回数："};

// The rows for the times played, this run's best and the counters from the ten milestones to
// the false starts.
Step rowsShowing(int played, int bestThisRun, const std::array<int, 10>& milestones,
                 int falseStarts) {
    // Rows 0 and 1 hold the times played and this run's best, so milestone i lands in row i + 2:
    // the ten milestones fill rows 2 to 11 and the false starts take row 12. An empty list for the
    // milestones means ten zeros.
    Pairs pairs{{rowCaptions[0], std::to_string(played)},
                {rowCaptions[1], std::to_string(bestThisRun)}};
    for (std::size_t i = 0; i < milestones.size(); ++i) {
        pairs.emplace_back(rowCaptions[i + 2], std::to_string(milestones[i]));
    }
    pairs.emplace_back(rowCaptions[12], std::to_string(falseStarts));
    return rows(std::move(pairs));
}

// The title ladder with each title's win line and the boxes its milestone shows after the win's
// own box.
struct Rung {
    // The lowest streak that has this title; it holds until the next rung. The rung at 10 covers
    // 10 to 14, because the next one starts at 15.
    int streak;
    std::string title;
    // Shown by a win in a round that began with this title, so the win that reaches a rung still
    // shows the line of the rung below.
    std::string winLine;
    // Shown once, by the win that reaches this streak exactly; empty for the rungs below 30.
    Steps boxes;
};

Step notice(std::string text) {
    return box("お知らせ", std::move(text), ok);
}

Step congratulations(std::string text) {
    return box("おめでとう", std::move(text), ok);
}

Step bonus(std::string text) {
    return box("ボーナス", std::move(text), ok);
}

const std::vector<Rung>& ladder() {
    // Must stay in rising order of streak and begin at 0: rungAt relies on both. The boxes of a
    // rung are listed in the order they must appear, with the bonus before the notice and the
    // congratulations.
    static const std::vector<Rung> rungs{
        {0, "素浪人", "ふう…", {}},
        {4, "旗本", "ふん…つまらぬ", {}},
        {10, "指南役", "…十年早いわ…", {}},
        {15, "剣豪", "うらぁっっ！", {}},
        {20, "仕事人", "許せよ…", {}},
        {30,
         "人斬り",
         "なぜ斬るのか…？",
         {notice("３０人斬りの称号は「R.K.Y.Worksの柚木さん」につけていただきました。"
                 "ありがとうございました！"),
          congratulations("３０人斬り達成おめでとうございます！パスワード：ポンポコタヌキダンス")}},
        {40,
         "遊び人",
         "あの世で遊べ…",
         {bonus("娘「がんばって！」　ミスが０になります。"),
          notice("４０人斬りの称号は「穂積朔也さん」につけていただきました。"
                 "ありがとうございました！"),
          congratulations("４０人斬り達成おめでとうございます！パスワード：ホタルイカモチ")}},
        {50,
         "未亡人",
         "人は誰でも死を見るものよ",
         {notice("５０人斬りの称号は「穂積朔也さん」につけていただきました。"
                 "ありがとうございました！"),
          congratulations("５０人斬り達成おめでとうございます！パスワード：ネコブタ")}},
        {60,
         "酒屋のおっつぁん",
         "酒はのめ～の～め～…",
         {notice("６０人斬りの称号は「穂積朔也さん」につけていただきました。"
                 "ありがとうございました！"),
          congratulations("６０人斬り達成おめでとうございます！パスワード：ソラマメダンゴ")}},
        {70,
         "裸侍７：４５",
         "笑って逝け！",
         {bonus("娘「ハダちゃん、なんてけなげなの！」　ミスが０になります。"),
          notice("７０人斬りの称号は「穂積朔也さん」につけていただきました。"
                 "ありがとうございました！"),
          congratulations("７０人斬り達成おめでとうございます！パスワード：ミソシルオヒヤ")}},
        {80,
         "辻斬り人",
         "今日も斬ってしまった…",
         {notice("８０人斬りの称号は「穂積朔也さん」につけていただきました。"
                 "ありがとうございました！"),
          congratulations("８０人斬り達成おめでとうございます！パスワード：カモノハシ")}},
        {90,
         "峠の大入道",
         "死ぬも生きるも同じこと",
         {notice("９０人斬りの称号は「穂積朔也さん」につけていただきました。"
                 "ありがとうございました！"),
          congratulations("９０人斬り達成おめでとうございます！パスワード：ミズアメソバ")}},
        {100,
         "川向こうの兄さん",
         "夕日が目に染みる…",
         {notice("１００人斬りの称号は「穂積朔也さん」につけていただきました。"
                 "ありがとうございました！"),
          congratulations("１００人斬り達成おめでとうございます！パスワード：サバミソニンジャ")}},
    };
    return rungs;
}

// The rung a streak has reached.
const Rung& rungAt(int streak) {
    // Walks up the ladder and keeps the last rung that is not above the streak: 35 passes 30,
    // fails at 40 and gives the rung at 30. Streaks past 100 stay on the top rung.
    const Rung* reached = &ladder().front();
    for (const Rung& rung : ladder()) {
        if (rung.streak <= streak) {
            reached = &rung;
        }
    }
    return *reached;
}

// "勝負！" from the keyboard; the round runs and the keyboard moves to "見切ったぁ！".
Steps startFromTheKeyboard() {
    // The keyboard must already be on cmdStart, since the space bar goes to the control that has
    // the focus. Scenarios that play several rounds therefore depend on the game moving the focus
    // back there after each one.
    Steps steps = press(Key::space);
    return steps << label("lblKakegoe", shout) << focus("cmdKiru");
}

// A round won from the keyboard at the streak it was started with: the win's line, then the
// boxes of the rung the new streak reaches, while the key is still down.
Steps winAt(int streak) {
    const Rung& reached = rungAt(streak + 1);
    // True only on the win that reaches a rung exactly, so its boxes are not expected again.
    // winAt(29) gives 30 and climbs; winAt(30) gives 31, which still belongs to the rung at 30,
    // and does not.
    const bool climbs = reached.streak == streak + 1;
    Steps steps = startFromTheKeyboard();
    // Takes the line from the old streak and the boxes from the new one. winAt(29) expects the win
    // line of the rung at 20, then the two boxes of the rung at 30, and lblIma at 30.
    steps << waitForSignal() << picture("syoubu.BMP") << keyDown(Key::space)
          << box(won, rungAt(streak).winLine, ok) << (climbs ? reached.boxes : Steps{})
          << keyUp(Key::space) << label("lblIma", std::to_string(streak + 1));
    if (climbs) {
        steps << label("lblSyougou", reached.title);
    }
    return steps;
}

// Strikes without waiting for the signal, which makes it a false start. It fits the first three of
// a run in Normal mode; the fourth brings a second box, so falseStartLimit spells that one out.
// The argument is the label's whole text, such as "miss: 1".
Steps falseStart(const std::string& missesAfter) {
    Steps steps = startFromTheKeyboard();
    return steps << keyDown(Key::space) << box("ふらいんぐ！", "仕切りなおし！", ok)
                 << keyUp(Key::space) << label("lblMiss", missesAfter);
}

const std::string modeQuestion = "モードを変更すると現在のスコアがゼロになります。よろしいですか？";

// The last argument is the label after the answer: the new mode after ok, the mode already set
// after cancel.
Steps modeChange(const std::string& entry, std::int16_t clicked, const std::string& shown) {
    return {menu(entry), box("モード変更の確認", modeQuestion, okCancel, clicked),
            label("lblMode", shown)};
}

// The scenarios.

Scenario keyboardStartsOnStart() {
    // The false start and the close raise two counters: asondakazu goes from 3 to 4 and sikirikazu
    // from 9 to 10. No round is won, so the best streak stays at 17.
    const std::array<int, keys.size()> stored{17, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9};
    Steps steps{picture("hajime.BMP"),       label("lblMode", "mode: normal"),
                label("lblMiss", "miss: 0"), label("lblIma", "0"),
                label("lblMax", "17"),       label("lblSyougou", "素浪人"),
                label("lblKakegoe", ""),     enabled("cmdStart", true),
                enabled("cmdKiru", false),   focus("cmdStart")};
    steps << startFromTheKeyboard() << enabled("cmdStart", false) << enabled("cmdKiru", true)
          << picture("hajime.BMP") << keyDown(Key::space)
          << box("ふらいんぐ！", "仕切りなおし！", ok) << keyUp(Key::space)
          << label("lblMiss", "miss: 1") << label("lblKakegoe", "") << focus("cmdStart")
          << closeMain()
          << dataIni({{"saikouti", "17"}, {"asondakazu", "4"}, {"sikirikazu", "10"}});
    return {"the_keyboard_is_on_the_start_button_when_the_game_opens",
            {.dataIni = dataIniWith(stored)},
            steps};
}

// The start-up stops at the unreadable picture: both buttons stay enabled, and the keyboard
// must still be on "勝負！". Nothing was loaded, so the close saves nothing.
Scenario keyboardStartsOnStartWithAnUnreadablePicture() {
    // The labels are expected with the text they have before the start-up fills them, where a full
    // start shows "mode: normal" and "miss: 0". The last step compares the file byte for byte, so
    // even the count of plays must not rise.
    return {"the_keyboard_is_on_the_start_button_when_the_idle_picture_cannot_be_read",
            {.unreadable = {"hajime.BMP"}},
            {builtInPicture(), label("lblMode", "もおど:"), label("lblMiss", "失敗:"),
             enabled("cmdStart", true), enabled("cmdKiru", true), focus("cmdStart"), closeMain(),
             dataIniUnchanged()}};
}

// The judgement box is up while the key or the mouse button that struck is still down.
Scenario strikeCountsOnTheWayDown() {
    // The first of three wins, each with another way to strike. Each box is expected between the
    // way down and the way up, so a game that acted only on the release would fail here.
    Steps steps{click("cmdStart"),       label("lblKakegoe", shout), waitForSignal(),
                picture("syoubu.BMP"),   keyDown(Key::space),        box(won, "ふう…", ok),
                keyUp(Key::space),       label("lblIma", "1"),       label("lblMax", "1"),
                label("lblKakegoe", ""), picture("kati.BMP"),        focus("cmdStart")};
    // Enter starts this round because the first one ended with the keyboard back on cmdStart,
    // which the step before has checked.
    steps << press(Key::enter) << label("lblKakegoe", shout) << waitForSignal()
          << keyDown(Key::enter) << box(won, "ふう…", ok) << keyUp(Key::enter)
          << label("lblIma", "2");
    // The mouse button is still held when the box comes up, so the mouse cannot click the box's
    // button; the Enter key answers it, and only then does the mouse button come up.
    steps << click("cmdStart") << waitForSignal() << mouseDown("cmdKiru")
          << boxAnsweredByKey(won, "ふう…", ok, Key::enter) << mouseUp() << label("lblIma", "3")
          << closeMain() << dataIni({{"saikouti", "3"}, {"asondakazu", "1"}});
    return {"a_strike_counts_when_the_key_or_the_mouse_button_goes_down", {}, steps};
}

Scenario modeEntries() {
    Steps steps;
    // Each accepted change leads to another mode than the one before, so an entry that did nothing
    // would leave the wrong label. The two refusals, by the cancel button and by Escape, ask for
    // hard and easy and must leave normal.
    steps << modeChange("mnuHard", answer::ok, "mode: hard")
          << modeChange("mnuEasy", answer::ok, "mode: easy")
          << modeChange("mnuHutuu", answer::ok, "mode: normal")
          << modeChange("mnuHard", answer::cancel, "mode: normal") << menu("mnuEasy")
          << boxAnsweredByKey("モード変更の確認", modeQuestion, okCancel, Key::escape)
          << label("lblMode", "mode: normal") << closeMain();
    return {"each_mode_entry_changes_the_mode", {}, steps};
}

Scenario informationEntries() {
    // Each window is checked both open and closed again, so one that stays up is noticed before
    // the next entry is chosen. The version window is closed with Escape here; lateWakeUp closes
    // it with its button.
    Steps steps{menu("mnuData"),
                window(statistics),
                label("lblHitokoto", "もっとあそんでほしいなぁ～", statistics),
                click("Command1", statistics),
                window(statistics, false),
                menu("mnuStory"),
                window("ストーリー"),
                label("Label3", "ストーリー(笑)", "ストーリー"),
                click("Command1", "ストーリー"),
                window("ストーリー", false),
                menu("mnuSyougou"),
                window("隠し要素(？）について"),
                click("Command1", "隠し要素(？）について"),
                window("隠し要素(？）について", false),
                menu("mnuVer"),
                window("ﾊﾞｰｼﾞｮﾝ情報")};
    steps << press(Key::escape) << window("ﾊﾞｰｼﾞｮﾝ情報", false) << closeMain();
    return {"the_information_entries_open_their_windows", {}, steps};
}

Scenario eraseEntry() {
    // Answering no must leave these numbers, which lblMax and the rows show before the second try.
    // After yes all rows are 0, yet the file ends with asondakazu at 1: the close still counts the
    // play of this session.
    const std::array<int, keys.size()> stored{42, 15, 3, 2, 1, 1, 1, 1, 1, 1, 1, 1, 7};
    const std::string question = "データを全て０にします。よろしいですか？";
    Steps steps{menu("mnuKesu"),
                box("確認", question, yesNo, answer::no),
                label("lblMax", "42"),
                menu("mnuData"),
                rowsShowing(15, 0, {3, 2, 1, 1, 1, 1, 1, 1, 1, 1}, 7),
                click("Command1", statistics),
                menu("mnuKesu"),
                box("確認", question, yesNo, answer::yes),
                box("消去について",
                    "初期化されたデータはプログラムを終了した時にData.iniファイルに書きこまれます",
                    ok),
                label("lblMax", "0"),
                menu("mnuData"),
                rowsShowing(0, 0, {}, 0),
                click("Command1", statistics),
                closeMain(),
                dataIni(storedValues({0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}))};
    return {"erase_asks_yes_or_no_and_yes_erases", {.dataIni = dataIniWith(stored)}, steps};
}

Scenario quitEntry() {
    // The entry is chosen while a round is running. The file must keep its bytes, so not even the
    // play in progress is counted.
    return {"quit_ends_the_game_at_once_and_saves_nothing",
            {},
            {click("cmdStart"), label("lblKakegoe", shout), menu("mnuEnd"), ended(0),
             dataIniUnchanged()}};
}

// Every value differs, so a value in another row shows; this run's best is 0, unlike the best
// ever.
Scenario statisticsRows() {
    // The value 15 is missing from the falling milestones because asondakazu holds it. 32767 is
    // the largest number a signed 16-bit integer holds; it must be shown and saved as it is. The
    // close turns 15 plays into 16.
    const std::array<int, keys.size()> stored{42, 15, 20, 19, 18,    17, 16,
                                              14, 13, 12, 11, 32767, 321};
    return {"every_statistics_row_shows_its_own_counter",
            {.dataIni = dataIniWith(stored)},
            {menu("mnuData"), window(statistics),
             rowsShowing(15, 0, {20, 19, 18, 17, 16, 14, 13, 12, 11, 32767}, 321),
             label("lblHitokoto", "今日の調子はいかがですか？", statistics),
             click("Command1", statistics), closeMain(),
             dataIni({{"saikouti", "42"}, {"asondakazu", "16"}, {"hyakukazu", "32767"}})}};
}

// A run from 0 to 100 in Normal mode, with a false start at 35 that the bonus at 40 clears.
Scenario milestones() {
    Steps steps;
    for (int streak = 0; streak < 100; ++streak) {
        // Comes before the win at this streak: a false start leaves the streak alone, so winAt(35)
        // can follow and still expect 36.
        if (streak == 35) {
            steps << falseStart("miss: 1");
        }
        steps << winAt(streak);
        // winAt(39) has just reached 40, whose first box is the bonus, so the miss made at 35 must
        // be gone from the label.
        if (streak + 1 == 40) {
            steps << label("lblMiss", "miss: 0");
        }
    }
    // Each of the ten milestones was passed once, so each is stored as 1. The last 1 is the false
    // start at 35: the bonus clears the label but not the stored count.
    steps << label("lblMax", "100") << closeMain()
          << dataIni(storedValues({100, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    return {"every_milestone_box_shows_its_text_in_a_run_to_100", {}, steps};
}

Scenario easyStop() {
    Steps steps = modeChange("mnuEasy", answer::ok, "mode: easy");
    // Nineteen wins bring the streak to 19. The twentieth is written out below because winAt would
    // expect lblIma to show 20, while easy mode adds a message box and sets it back to 0.
    for (int streak = 0; streak < 19; ++streak) {
        steps << winAt(streak);
    }
    // The win line is that of the rung at 15, where the round began. The title of the rung at 20
    // and the best streak of 20 stay although the streak falls to 0.
    steps << startFromTheKeyboard() << waitForSignal() << keyDown(Key::space)
          << box(won, "うらぁっっ！", ok)
          << box("メッセージ",
                 "おっと！イージーモードはここまででござる。ハードかノーマルで挑戦してくだされ。",
                 ok)
          << keyUp(Key::space) << label("lblIma", "0") << label("lblSyougou", "仕事人")
          << label("lblMax", "20") << closeMain()
          << dataIni({{"saikouti", "20"}, {"jyuukazu", "1"}, {"nijyuukazu", "1"}});
    return {"easy_mode_stops_the_climb_at_20", {}, steps};
}

// The machine stalls after "勝負！" past the wake-up the window had asked for; the menu entry
// then hands the window a wake-up at an instant already gone, which must still wake the round.
Scenario lateWakeUp() {
    // The version window is still open when the signal must come, so its picture is checked before
    // the click that closes that window. The round is never struck, and the game is closed in the
    // middle of it.
    return {"a_wake_up_asked_for_at_or_before_now_still_wakes",
            {},
            {click("cmdStart"), stall(2000ms), menu("mnuVer"), window("ﾊﾞｰｼﾞｮﾝ情報"),
             waitForSignal(), picture("syoubu.BMP"), click("cmdOK", "ﾊﾞｰｼﾞｮﾝ情報"),
             window("ﾊﾞｰｼﾞｮﾝ情報", false), closeMain()}};
}

Scenario missingPicture() {
    // Differs from an unreadable picture, where the game goes on with the built-in one: here the
    // box is followed by the end with exit code 1, and nothing is saved.
    return {"a_missing_idle_picture_is_reported_and_ends_the_game",
            {.missing = {"hajime.BMP"}},
            {box("エラー",
                 "画像ファイルhajime.BMPが見つかりません。"
                 "画像ファイルはsetsuna.exeと同じフォルダの中に入れてください。",
                 ok),
             ended(1), dataIniUnchanged()}};
}

// Each press lands on an exact tick after the signal: the signal shows on the tick that finds
// the small count at 1, and with the enemy's speed m a press at a small count below m wins, at m
// starts a clash (loses, in a clash round) and above m loses; from 10 on it is too slow.
Steps pressAfter(int ticks) {
    // The signal tick already has the small count at 1, so a press after n more ticks falls on n +
    // 1: pressAfter(7) strikes at 8. The key is left down, and the caller has to add keyUp after
    // the boxes or pictures it expects.
    Steps steps = startFromTheKeyboard();
    return steps << waitForSignal() << picture("syoubu.BMP") << ticksPass(ticks)
                 << keyDown(Key::space);
}

const std::string lost = "敗れたり…";

// At streak 1 the enemy takes 7 ticks: a press at 8 loses, with the line of the title the round
// began with, and puts the streak, the misses and the title back; one at 10 is too slow.
Scenario loss() {
    Steps steps = winAt(0);
    // Seven ticks put the small count at 8, one above the enemy's 7. The streak returns to 0 while
    // the best streak keeps the 1 from the first win.
    steps << pressAfter(7) << box(lost, "がはっ…", ok) << keyUp(Key::space) << picture("make.BMP")
          << label("lblIma", "0") << label("lblMiss", "miss: 0") << label("lblSyougou", "素浪人")
          << label("lblMax", "1") << focus("cmdStart");
    // Nine ticks put the count at 10, which is too slow whatever the enemy's speed. No false start
    // was made, so sikirikazu must be stored as 0.
    steps << pressAfter(9) << box(lost, "敵「おそいわぁっ！」", ok) << keyUp(Key::space)
          << picture("make.BMP") << label("lblIma", "0") << closeMain()
          << dataIni({{"saikouti", "1"}, {"asondakazu", "1"}, {"sikirikazu", "0"}});
    return {"a_press_after_the_enemy_loses_and_a_late_one_is_too_slow", {}, steps};
}

// A press on the enemy's own tick starts a clash round with its own signal; there a press on the
// enemy's tick loses.
Scenario clash() {
    // At streak 0 the enemy takes 8 ticks, one more than at streak 1, so seven ticks after the
    // signal hit the enemy's own tick, 8.
    Steps steps = pressAfter(7);
    // The key comes up before the second signal so that the next keyDown is a new press. That
    // strike follows the signal at once, well below 8, and wins the clash.
    steps << picture("tobu.BMP") << label("lblKakegoe", "たあぁぁぁ！")
          << enabled("cmdStart", false) << enabled("cmdKiru", true) << focus("cmdKiru")
          << keyUp(Key::space) << waitForSignal() << picture("kimari.BMP") << keyDown(Key::space)
          << box(won, "ふう…", ok) << keyUp(Key::space) << label("lblIma", "1")
          << label("lblKakegoe", "") << enabled("cmdStart", true) << focus("cmdStart");
    // The streak is now 1 and the enemy takes 7, so six ticks are enough to clash. In the clash
    // round six ticks again give 7; the same press that started the clash now loses.
    steps << pressAfter(6) << picture("tobu.BMP") << keyUp(Key::space) << waitForSignal()
          << picture("kimari.BMP") << ticksPass(6) << keyDown(Key::space)
          << box(lost, "がはっ…", ok) << keyUp(Key::space) << picture("make.BMP")
          << label("lblIma", "0") << label("lblKakegoe", "") << closeMain()
          << dataIni({{"saikouti", "1"}, {"asondakazu", "1"}});
    return {"a_press_on_the_enemy_s_tick_starts_a_clash_with_a_stricter_rule", {}, steps};
}

// Normal mode allows four false starts a run: the fourth ends the run, the streak with it, and
// leaves the title and the best streak.
Scenario falseStartLimit() {
    Steps steps = winAt(0);
    // After three false starts lblIma still shows 1: only the fourth costs the streak. It is
    // spelled out because a second box follows before the key comes up. The label returns to 0,
    // but all four are stored in sikirikazu.
    steps << falseStart("miss: 1") << falseStart("miss: 2") << falseStart("miss: 3")
          << label("lblIma", "1") << startFromTheKeyboard() << keyDown(Key::space)
          << box("ふらいんぐ！", "仕切りなおし！", ok)
          << box("げえむおうばあ", "敵「出直して来るんだな…」", ok) << keyUp(Key::space)
          << label("lblMiss", "miss: 0") << label("lblIma", "0") << label("lblMax", "1")
          << label("lblSyougou", "素浪人") << focus("cmdStart") << closeMain()
          << dataIni({{"saikouti", "1"}, {"asondakazu", "1"}, {"sikirikazu", "4"}});
    return {"the_fourth_false_start_ends_the_run", {}, steps};
}

std::string failedSaveText(const std::string& reason) {
    // The box is compared with this whole text, so the reason must stand on its own line with an
    // empty line after it.
    return "データをData.iniファイルに書きこめませんでした。\n" + reason +
           "\n\nもう一度書きこみますか？\n"
           "「いいえ」を選ぶと、今回のデータは書きこまれずに終了します。";
}

// A way for the save to fail that a driver arranges, the reason the box gives for it, and the
// drivers that cannot arrange it.
struct SaveFailure {
    // Becomes the middle of the scenario's name, hence the underscores.
    std::string name;
    // Handed to the driver in the refuseSave step to say which kind of failure to arrange; the
    // player never sees it.
    std::string refusal;
    std::string reason;
    // Driver names with the reason each gives for leaving this failure out; passed on unchanged to
    // the scenario.
    std::vector<std::pair<std::string, std::string>> leftOut;
};

const std::vector<SaveFailure>& saveFailures() {
    // Each driver named here leaves out two of the three failures and plays the third: the two Qt
    // drivers the read-only file, Windows the file held by another program, the web the full
    // storage. A change to one list must leave each driver one, or its retry goes unplayed.
    static const std::vector<SaveFailure> failures{
        {"a_read_only_data_ini",
         readOnlyDataIni,
         "Data.iniファイルが読み取り専用になっています。",
         {{driver::windows, "Wine run as root writes a read-only file; the file held by another "
                            "program plays the retry here"},
          {driver::web, "the browser's storage has no read-only file; the full storage plays the "
                        "retry here"}}},
        {"a_data_ini_held_by_another_program",
         dataIniInUse,
         "Data.iniファイルをほかのプログラムが使っています。",
         {{driver::qtWindow, "no lock on Linux keeps a program from writing a file; the read-only "
                             "file plays the retry here"},
          {driver::qtProgram, "no lock on Linux keeps a program from writing a file; the "
                              "read-only file plays the retry here"},
          {driver::web, "no other program opens the browser's storage; the full storage plays "
                        "the retry here"}}},
        {"a_full_storage",
         storageFull,
         "ディスクの空きが足りません。",
         {{driver::qtWindow, "a full disk needs a file system of the test's own; "
                             "process.data_ini_full_disk_unicode_and_no_file plays it"},
          {driver::qtProgram, "a full disk needs a file system of the test's own; "
                              "process.data_ini_full_disk_unicode_and_no_file plays it"},
          {driver::windows, "a full disk needs a file system of the test's own; "
                            "tests/windows/full_disk.sh plays it"}}},
    };
    return failures;
}

// The close that cannot save says why and asks again while the save still fails; once it can,
// the retry saves, the play of this session counted.
Scenario failedSaveRetried(const SaveFailure& failure) {
    const std::string text = failedSaveText(failure.reason);
    // Gives the session something to save besides the play itself, so the file at the end shows
    // that the counters outlived the failed tries.
    Steps steps = falseStart("miss: 1");
    // The first yes comes while the save still fails, so the same box must return. That second box
    // is left open, the save is allowed again behind it, and only then does the answer come;
    // answering sooner would just bring a third box.
    steps << refuseSave(failure.refusal) << closeMain() << box("エラー", text, yesNo, answer::yes)
          << boxLeftOpen("エラー", text, yesNo) << allowSave() << answerBox(answer::yes)
          << dataIni({{"asondakazu", "1"}, {"sikirikazu", "1"}});
    return {"a_close_that_cannot_save_for_" + failure.name + "_asks_again_and_saves_once_it_can",
            {},
            steps,
            failure.leftOut};
}

// The system's end while a box is up takes the box as read: the false start on show is counted
// and the session saved.
Scenario systemEndDuringABox() {
    // Nobody answers the box, yet the file must hold the false start. No label is checked
    // afterwards because the game has ended by then.
    Steps steps = startFromTheKeyboard();
    steps << keyDown(Key::space) << boxLeftOpen("ふらいんぐ！", "仕切りなおし！", ok)
          << keyUp(Key::space) << systemEnd() << ended(0)
          << dataIni({{"asondakazu", "1"}, {"sikirikazu", "1"}});
    return {"the_system_s_end_during_a_box_saves_the_outcome_on_show", {}, steps};
}

// A second start in the game's folder brings the running window forward and plays no game of
// its own: the close saves one play.
Scenario secondStartWhilePlaying() {
    Steps steps = falseStart("miss: 1");
    // The label still showing "miss: 1" proves that the first game goes on. A second game that
    // saved its own play would leave asondakazu at 2 instead of 1.
    steps << secondStart() << foremost() << label("lblMiss", "miss: 1") << closeMain()
          << dataIni({{"asondakazu", "1"}, {"sikirikazu", "1"}});
    return {"a_second_start_brings_the_running_window_forward",
            {},
            steps,
            {{driver::qtWindow, "a window the driver makes has no single-copy guard; the "
                                "program's own start plays it"},
             {driver::web, "a second tab waits until the first has gone; "
                           "tests/web/files_test.js plays it"}}};
}

// Has no default case, so a compiler can warn about a key added without a name; the last return
// serves values outside the enumeration.
std::string nameOf(Key key) {
    switch (key) {
    case Key::space:
        return "Space";
    case Key::enter:
        return "Enter";
    case Key::escape:
        return "Escape";
    }
    return "?";
}

std::string joined(const Pairs& pairs) {
    std::string text;
    for (const auto& [name, value] : pairs) {
        // The separator goes in front of each pair but the first: two pairs give "saikouti 3,
        // asondakazu 1".
        text += (text.empty() ? "" : ", ") + name + " " + value;
    }
    return text;
}

std::string buttonsOf(const std::vector<std::int16_t>& buttons) {
    std::string text;
    for (const std::int16_t button : buttons) {
        text += (text.empty() ? "" : " ") + std::to_string(button);
    }
    return "[" + text + "]";
}

// Gives nothing for an empty window name, which stands for the main window, so describe can append
// it without a test.
std::string in(const std::string& window) {
    return window.empty() ? "" : " in " + window;
}

} // namespace

// A new act counts as an expectation until it is added to this list. print_json builds its
// "actions" from this function, so drivers that read the JSON follow it too.
bool isAction(Act act) {
    switch (act) {
    case Act::keyDown:
    case Act::keyUp:
    case Act::click:
    case Act::mouseDown:
    case Act::mouseUp:
    case Act::menu:
    case Act::waitForSignal:
    case Act::stall:
    case Act::ticksPass:
    case Act::closeMain:
    case Act::answerBox:
    case Act::refuseSave:
    case Act::allowSave:
    case Act::systemEnd:
    case Act::secondStart:
        return true;
    default:
        return false;
    }
}

bool needsTheKeyboard(Act act) {
    // Menu entries count because they are reached with keys, by mnemonic or by Down and Enter.
    return act == Act::keyDown || act == Act::keyUp || act == Act::menu;
}

// Gives a phrase, not a sentence, so that a driver can set it into a message of its own, such as
// "cmdKiru enabled". An act without a case here comes out as "?".
std::string describe(const Step& step) {
    switch (step.act) {
    case Act::keyDown:
        return nameOf(step.key) + " goes down";
    case Act::keyUp:
        return nameOf(step.key) + " comes up";
    case Act::click:
        return "a click on " + step.control + in(step.window);
    case Act::mouseDown:
        return "the mouse button goes down on " + step.control;
    case Act::mouseUp:
        return "the mouse button comes up";
    case Act::menu:
        return "the menu entry " + step.control;
    case Act::waitForSignal:
        return "waiting for the signal";
    case Act::stall:
        return "a stall of " + std::to_string(step.duration.count()) + " ms";
    case Act::ticksPass:
        return std::to_string(step.count) + " ticks passing";
    case Act::closeMain:
        return "the main window's close box";
    case Act::answerBox:
        return "the box answered " + std::to_string(step.answer);
    case Act::refuseSave:
        return "Data.ini refusing the save (" + step.text + ")";
    case Act::allowSave:
        return "Data.ini writable again";
    case Act::systemEnd:
        return "the system's end";
    case Act::secondStart:
        return "a second start";
    case Act::box:
        // byKey is tested first because a box answered by key still carries the default answer.
        // After that, 0 means left open, and another number is the button clicked.
        return "the box " + step.title + " \"" + step.text + "\" " + buttonsOf(step.buttons) +
               (step.byKey         ? ", answered with " + nameOf(step.key)
                : step.answer == 0 ? ", left open"
                                   : ", answered " + std::to_string(step.answer));
    case Act::picture:
        return "the picture " + (step.text.empty() ? "built in" : step.text);
    case Act::label:
        return step.control + in(step.window) + " showing \"" + step.text + "\"";
    case Act::focus:
        return "the keyboard on " + step.control;
    case Act::enabled:
        return step.control + (step.on ? " enabled" : " disabled");
    case Act::window:
        return "the window " + step.window + (step.on ? " open" : " closed");
    case Act::foremost:
        return "the main window in front";
    case Act::rows:
        return "the statistics rows " + joined(step.pairs);
    case Act::dataIni:
        return "Data.ini holding " + joined(step.pairs);
    case Act::dataIniUnchanged:
        return "Data.ini unchanged";
    case Act::ended:
        return "the end with exit code " + std::to_string(step.exitCode);
    }
    return "?";
}

const std::vector<Scenario>& scenarios() {
    // Built by a lambda on the first call and then kept, so references into the list stay good
    // until the program ends. A scenario function is played only if it is named here.
    static const std::vector<Scenario> all = [] {
        std::vector<Scenario> list{
            keyboardStartsOnStart(),
            keyboardStartsOnStartWithAnUnreadablePicture(),
            strikeCountsOnTheWayDown(),
            modeEntries(),
            informationEntries(),
            eraseEntry(),
            quitEntry(),
            statisticsRows(),
            milestones(),
            easyStop(),
            lateWakeUp(),
            missingPicture(),
            loss(),
            clash(),
            falseStartLimit(),
            systemEndDuringABox(),
            secondStartWhilePlaying(),
        };
        // Adds one scenario for each way the save can fail, so a new row in saveFailures needs no
        // change here.
        for (const SaveFailure& failure : saveFailures()) {
            list.push_back(failedSaveRetried(failure));
        }
        return list;
    }();
    return all;
}

// Gives the reason when this driver leaves the scenario out and none when it must play it. The
// name has to match exactly.
std::optional<std::string> leftOutBy(const Scenario& scenario, std::string_view driver) {
    for (const auto& [name, reason] : scenario.leftOut) {
        if (name == driver) {
            return reason;
        }
    }
    return std::nullopt;
}

} // namespace play
