/*
 * Plays one scenario against the Qt game's real windows, on a form it makes itself or through the
 * program's own start. play() arms a timer and runs a loop; on each timer turn the player takes
 * the next step, handing actions to act() and asking lacks() about expectations until they hold or
 * real time runs out. The game's time is a separate value that moves only when a step moves it,
 * and after such a move the turns can wait until the game's session reports a wake-up at the new
 * time. The first failure is recorded with its step, ends the run and has any modal window closed,
 * so that play() can return it.
 */
#include "tests/play/ui/qt_player.h"

#include "duel/picture_files.h"
#include "duel/session.h"
#include "forms/message_boxes.h"
#include "tests/play/game_folder.h"
#include "tests/play/menu_keys.h"
#include "ui/application.h"
#include "ui/form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace play {

namespace {

using namespace std::chrono_literals;

// Real time: how long an expected step may take to come true, and a whole scenario.
constexpr qint64 stepLimitMs = 5000;
constexpr qint64 scenarioLimitMs = 150000;
// The rest between two turns; in it the event loop handles the window's own events, which is what
// lets an expected step come true.
constexpr auto turnPause = 1ms;

// Enter is the main keyboard's Return key, as Qt::Key_Enter is the keypad's. The last return
// serves only a value outside the enumeration.
Qt::Key qtKey(Key key) {
    switch (key) {
    case Key::space:
        return Qt::Key_Space;
    case Key::enter:
        return Qt::Key_Return;
    case Key::escape:
        return Qt::Key_Escape;
    }
    return Qt::Key_unknown;
}

// Keys go where a real keyboard's go: to the open menu, else to the window that has the
// keyboard.
void keyPress(Qt::Key key) {
    QTest::keyPress(static_cast<QWidget*>(nullptr), key);
}

void keyRelease(Qt::Key key) {
    QTest::keyRelease(static_cast<QWidget*>(nullptr), key);
}

void keyClick(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

// Hidden windows are passed over because Qt still lists a top-level window that was closed but not
// destroyed. Gives null when no visible window has the caption; with several, the first in Qt's
// list.
QWidget* windowCaptioned(const std::string& caption) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle().toStdString() == caption) {
            return window;
        }
    }
    return nullptr;
}

// A button outside these four gives 0, the value a step uses for leaving the box open, so no click
// is ever looked for under it.
std::int16_t answerOf(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Ok:
        return forms::answer::ok;
    case QMessageBox::Cancel:
        return forms::answer::cancel;
    case QMessageBox::Yes:
        return forms::answer::yes;
    case QMessageBox::No:
        return forms::answer::no;
    default:
        return 0;
    }
}

// The box's buttons from left to right.
std::vector<QAbstractButton*> buttonsOf(const QMessageBox& box) {
    // box.buttons() does not promise the order on screen, which depends on the platform's style.
    // The buttons are sorted by their x position in the box itself, since each one's own position
    // is relative to its direct parent.
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* button : box.buttons()) {
        buttons.push_back(button);
    }
    std::sort(buttons.begin(), buttons.end(), [&box](QAbstractButton* a, QAbstractButton* b) {
        return a->mapTo(&box, QPoint()).x() < b->mapTo(&box, QPoint()).x();
    });
    return buttons;
}

// Makes the file refuse writes, or take them again.
bool refuseWrites(const std::string& file, bool refused) {
    // Permission bits are enough for an ordinary user, but root writes to a 0444 file all the
    // same. For root the file gets the file system's immutable flag instead, which stops root too.
    if (geteuid() != 0) {
        return ::chmod(file.c_str(), refused ? 0444 : 0644) == 0;
    }
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    int flags = 0;
    // The present flags are read first so that only the immutable one changes and the file's
    // others are kept. If the read fails, the && below skips the write, and no made-up flags are
    // set.
    bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = refused ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(descriptor);
    return done;
}

// QImage's == also tells apart images of different formats, so both sides of a comparison go
// through here: equal pixels then compare equal however each image was loaded.
QImage comparable(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QtPlayer::QtPlayer(const Scenario& scenario, std::string programFolder, std::string dataIniBefore,
                   Start how)
    : scenario_(scenario), programFolder_(std::move(programFolder)),
      dataIniBefore_(std::move(dataIniBefore)), how_(how) {}

QtPlayer::~QtPlayer() {
    // A file left immutable could be neither rewritten nor deleted, even by root, so the folder
    // could not be cleared away. It is made writable here if the scenario did not get as far as
    // doing so.
    if (saveRefused_) {
        refuseSave(false);
    }
    // A failed scenario may leave the second start running; it is killed and waited for, so it
    // does not outlive the player.
    if (secondCopy_) {
        secondCopy_->kill();
        secondCopy_->waitForFinished();
    }
}

// Plays the first `count` steps and returns the failure, or none. A script with `ended` at index 7
// is called with 7: steps 0 to 6 are played here and the end is checked from outside. The step
// position is not set back, so a player plays once.
std::optional<std::string> QtPlayer::play(std::size_t count) {
    count_ = count;
    // The close of the main window must not end the loops a box or a window runs.
    QApplication::setQuitOnLastWindowClosed(false);
    QEventLoop loop;
    loop_ = &loop;
    sinceStart_.start();
    // Armed before any loop runs: the first turn comes in whichever loop starts below, the
    // program's or the test's.
    QTimer::singleShot(0, this, &QtPlayer::turn);
    if (how_ == Start::program) {
        // The program makes its own form, so the driver's time cannot be passed to it as a
        // function. It goes through a clock file named in the environment, which must be set
        // before playGame() and is cleared afterwards so that later scenarios do not inherit it.
        programClock_.emplace(std::filesystem::u8path(programFolder_ + "test.clock"));
        programClock_->set(now_);
        setenv("SETSUNA_TEST_CLOCK", programClock_->file().c_str(), 1);
        ui::playGame(*qApp, programFolder_, [this](ui::Form1& form) { attach(form); });
        unsetenv("SETSUNA_TEST_CLOCK");
    } else {
        loop.exec();
    }
    loop_ = nullptr;
    // Stops unwind(), whose timer may still be pending when the loop has ended.
    unwinding_ = false;
    return failure_;
}

void QtPlayer::finish() {
    finished_ = true;
    // The program's own loop ends as the test's does, with no close of its windows: quit() would
    // close them, and so save.
    if (how_ == Start::program) {
        QCoreApplication::exit(0);
    } else if (loop_ != nullptr) {
        loop_->quit();
    }
}

void QtPlayer::turn() {
    if (finished_) {
        return;
    }
    // The next turn is armed before this one does anything. A step may open a box or a modal
    // window that runs its own loop and returns only when closed; the turns must go on inside that
    // loop, or nothing would ever answer it.
    QTimer::singleShot(turnPause, this, &QtPlayer::turn);
    if (sinceStart_.elapsed() > scenarioLimitMs) {
        return fail("the scenario took too long");
    }
    if (!started_) {
        // Set before start() is called, as turns can come during it if it runs a loop of its own;
        // they must neither start the game twice nor read a timer that is not running.
        started_ = true;
        onThisStep_.start();
        return start();
    }
    // After a step has moved the clock, no further step is taken until the session has seen a
    // wake-up at the new time or later. With the clock moved from 200 ms to 350 ms, a wake-up at
    // 200 does not count; one at 350 lets the script go on.
    if (awaitedWake_) {
        if (lastWake_ >= *awaitedWake_) {
            awaitedWake_.reset();
        } else if (onThisStep_.elapsed() > stepLimitMs) {
            return fail("the window's own timer brought no wake-up");
        }
        return;
    }
    // A script must account for each box and modal window it brings up: one still open after the
    // last step fails the scenario.
    if (next_ == count_) {
        if (QApplication::activeModalWidget() != nullptr) {
            return fail("a box or a window is still up after the last step");
        }
        return finish();
    }
    // Remembered for fail(), because next_ has already moved on by the time an action can fail.
    current_ = next_;
    const Step& step = scenario_.steps[next_];
    if (isAction(step.act)) {
        // With no active window the keys would be lost, so the step stays where it is and is tried
        // again on later turns until a window has the keyboard or the step's time is up.
        if (needsTheKeyboard(step.act) && QApplication::activeWindow() == nullptr) {
            giveTheKeyboardBack();
            if (onThisStep_.elapsed() > stepLimitMs) {
                fail("no window has the keyboard");
            }
            return;
        }
        // Moved on before the action, not after it: act() may not return until a window it opened
        // is closed, and the turns in between must see the following step, not play this one
        // again.
        ++next_;
        onThisStep_.restart();
        return act(step);
    }
    const std::optional<Lack> lack = lacks(step);
    // An unmet expectation is looked at again each turn for up to five seconds. A lack marked
    // final fails at once, since waiting could not mend it.
    if (!lack) {
        ++next_;
        onThisStep_.restart();
    } else if (lack->final || onThisStep_.elapsed() > stepLimitMs) {
        fail(lack->why);
    }
}

// The offscreen platform has no window manager to give the keyboard back once a box or a window
// has closed; the driver does it as one would: to the modal window still up, else to the main
// window.
void QtPlayer::giveTheKeyboardBack() {
    QWidget* window = QApplication::activeModalWidget();
    if (window == nullptr && form_ && form_->isVisible()) {
        window = form_;
    }
    if (window == nullptr) {
        // Reached when there is no modal window and no visible main window. The last visible
        // window in Qt's list is taken.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible()) {
                window = top;
            }
        }
    }
    if (window != nullptr) {
        window->activateWindow();
    }
}

// The program starts and shows its window itself, having handed it over; the offscreen
// platform has no window manager to give a new window the keyboard, so the driver does.
void QtPlayer::start() {
    if (how_ == Start::program) {
        if (form_ != nullptr) { // none while a report of the start-up is up
            form_->activateWindow();
        }
        return;
    }
    // The form reads the time through this function, so a change of now_ reaches it the next time
    // it asks. attach() comes before load() so that form_ is set and wake-ups are watched from the
    // beginning.
    ownForm_ = std::make_unique<ui::Form1>(random_, programFolder_, [this] { return now_; });
    attach(*ownForm_);
    form_->load();
    form_->show();
    form_->activateWindow();
}

void QtPlayer::attach(ui::Form1& form) {
    form_ = &form;
    // Keeps the latest time at which the session was woken, which turn() compares with
    // awaitedWake_. Taking the maximum means it never goes back.
    form_->session().watchWakes(
        [this](const duel::WakeSeen& seen) { lastWake_ = std::max(lastWake_, seen.now); });
}

// The one place that changes the game's time during play. It keeps now_, read by a form the driver
// made, and the clock file, used by the program, in step.
void QtPlayer::moveClock(std::chrono::nanoseconds to) {
    now_ = to;
    if (programClock_) {
        programClock_->set(now_);
    }
}

void QtPlayer::act(const Step& step) {
    switch (step.act) {
    case Act::keyDown:
        return keyPress(qtKey(step.key));
    case Act::keyUp:
        return keyRelease(qtKey(step.key));
    case Act::click:
    case Act::mouseDown: {
        QWidget* window = step.window.empty() ? form_ : windowCaptioned(step.window);
        QWidget* control =
            window ? window->findChild<QWidget*>(QString::fromStdString(step.control)) : nullptr;
        if (control == nullptr) {
            return fail("there is no " + step.control + " to click");
        }
        if (step.act == Act::mouseDown) {
            // The control is kept so that mouseUp can release the button on the same one, whatever
            // step comes between.
            mouseHeld_ = control;
            return QTest::mousePress(control, Qt::LeftButton);
        }
        return QTest::mouseClick(control, Qt::LeftButton);
    }
    case Act::mouseUp:
        if (mouseHeld_) {
            QTest::mouseRelease(mouseHeld_, Qt::LeftButton);
        }
        return;
    case Act::menu:
        return menu(step.control);
    case Act::waitForSignal:
        return moveToTheSignal();
    case Act::stall:
        // Time passes with no event handled: the next action comes in this same turn.
        moveClock(now_ + step.duration);
        // Returning to the event loop here would let the window's timer run before the next
        // action, and the machine would not have been busy. An expectation that follows is left to
        // the next turn, as it needs events to come true.
        if (next_ < count_ && isAction(scenario_.steps[next_].act)) {
            current_ = next_;
            return act(scenario_.steps[next_++]);
        }
        return;
    case Act::ticksPass:
        return moveClockOn(step.duration);
    case Act::closeMain:
        form_->close();
        return;
    case Act::answerBox:
        return answerOpenBox(step.answer);
    case Act::refuseSave:
        if (step.text != readOnlyDataIni) {
            return fail("this driver cannot make Data.ini refuse the save so");
        }
        return refuseSave(true);
    case Act::allowSave:
        return refuseSave(false);
    case Act::systemEnd:
        return endBySystem();
    case Act::secondStart:
        return startAgain();
    default:
        return;
    }
}

// The clock moves on at once, and the window's own timer has to deliver the ticks.
void QtPlayer::moveClockOn(std::chrono::nanoseconds by) {
    moveClock(now_ + by);
    // A wake-up is awaited only if the session has one planned. With none, no timer would fire and
    // the wait would run into its time limit.
    if (form_->session().nextWake()) {
        awaitedWake_ = now_;
    }
}

void QtPlayer::answerOpenBox(std::int16_t answer) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
        return fail("no box is up to answer");
    }
    for (QAbstractButton* button : box->buttons()) {
        // Finds the button by the answer it gives, not by its caption, as boxLacks() does.
        if (answerOf(box->standardButton(button)) == answer) {
            return QTest::mouseClick(button, Qt::LeftButton);
        }
    }
    fail("the box has no button for the answer");
}

void QtPlayer::refuseSave(bool refused) {
    if (!refuseWrites(programFolder_ + "Data.ini", refused)) {
        return fail(std::string("Data.ini could not be made ") +
                    (refused ? "read-only" : "writable again"));
    }
    // Noted only once the change has worked; the destructor goes by it.
    saveRefused_ = refused;
}

// The program's start takes the system's end as a signal; a window the driver makes hears it
// from the driver, as the program would pass it on.
void QtPlayer::endBySystem() {
    if (how_ == Start::program) {
        ::kill(::getpid(), SIGTERM);
    } else {
        form_->session().systemEnds();
    }
}

void QtPlayer::startAgain() {
    // Another window takes the keyboard first, so that the `foremost` check can pass only if the
    // game's window has got it back.
    otherWindow_ = std::make_unique<QWidget>();
    otherWindow_->setWindowTitle(QStringLiteral("another program"));
    otherWindow_->show();
    otherWindow_->activateWindow();
    const QString copy = QString::fromStdString(programFolder_ + "setsuna");
    // QFile::copy does not overwrite, so a copy from an earlier second start in the same scenario
    // has to go first.
    QFile::remove(copy);
    if (!QFile::copy(QStringLiteral(SETSUNA_PROGRAM), copy)) {
        return fail("the program could not be copied into the game folder");
    }
    secondCopy_ = std::make_unique<QProcess>();
    // The start is not waited for here: this process must keep handling events while the second
    // one runs. secondStartLacks() looks at how it ended.
    secondCopy_->start(copy, {});
}

// The second start has ended of itself, and the game's window has the keyboard again.
std::optional<QtPlayer::Lack> QtPlayer::secondStartLacks() {
    // With no second start in the scenario there is nothing to wait for, and `foremost` rests on
    // the keyboard alone.
    if (!secondCopy_) {
        return std::nullopt;
    }
    if (secondCopy_->state() != QProcess::NotRunning) {
        return Lack{"the second start is still running"};
    }
    // A crash or a non-zero exit code is final, as the process has ended and its result cannot
    // change.
    if (secondCopy_->exitStatus() != QProcess::NormalExit || secondCopy_->exitCode() != 0) {
        return Lack{"the second start ended with " + std::to_string(secondCopy_->exitCode()), true};
    }
    return std::nullopt;
}

void QtPlayer::menu(const std::string& entry) {
    const std::vector<MenuKey> keys = menuKeys(entry);
    if (keys.empty()) {
        return fail("there is no menu entry " + entry);
    }
    // The first level is a menu in the bar, so its mnemonic is pressed with Alt; deeper ones are
    // pressed alone, as the menu is already open. An entry without a mnemonic is reached by
    // pressing Down `downs` times and then Return.
    for (std::size_t level = 0; level < keys.size(); ++level) {
        const MenuKey& key = keys[level];
        if (key.mnemonic) {
            keyClick(static_cast<Qt::Key>(*key.mnemonic),
                     level == 0 ? Qt::AltModifier : Qt::NoModifier);
        } else {
            for (int down = 0; down < key.downs; ++down) {
                keyClick(Qt::Key_Down);
            }
            keyClick(Qt::Key_Return);
        }
        // Checked after each level but the last. Without an open menu the following keys would go
        // to the window itself and play the game instead of choosing an entry.
        if (level + 1 < keys.size() && QApplication::activePopupWidget() == nullptr) {
            return fail(level == 0 ? "Alt and the menu's mnemonic opened no menu"
                                   : "the menu did not open");
        }
    }
}

// The clock moves at once to half a tick past the signal, and the window's own timer has to
// deliver the wake-up.
void QtPlayer::moveToTheSignal() {
    const duel::Wake due = form_->session().signalDue();
    if (!due) {
        return fail("no round is waiting for its signal");
    }
    // The clock never goes back: if a tick were 10 ms, a signal due at 500 ms would put it at 505
    // ms, but a clock already at 600 ms would stay there.
    moveClock(std::max(now_, *due + duel::tickPeriod / 2));
    awaitedWake_ = now_;
}

// Gives none when the step's expectation holds, else what is seen instead. It is called again on
// each turn, so it looks everything up afresh; for a `box` step it also gives the answer.
std::optional<QtPlayer::Lack> QtPlayer::lacks(const Step& step) {
    switch (step.act) {
    case Act::box:
        return boxLacks(step);
    case Act::picture:
        return pictureLacks(step.text);
    case Act::label: {
        QWidget* window = step.window.empty() ? form_ : windowCaptioned(step.window);
        if (window == nullptr) {
            return Lack{"no window " + step.window + " is open"};
        }
        auto* label = window->findChild<QLabel*>(QString::fromStdString(step.control));
        if (label == nullptr) {
            return Lack{"there is no " + step.control, true};
        }
        if (label->text().toStdString() != step.text) {
            return Lack{step.control + " shows \"" + label->text().toStdString() + "\""};
        }
        return std::nullopt;
    }
    case Act::focus: {
        const QWidget* focused = QApplication::focusWidget();
        // The control must be in the main window, so that one of the same name in another window
        // does not pass.
        if (focused == nullptr || focused->window() != form_ ||
            focused->objectName().toStdString() != step.control) {
            return Lack{"the keyboard is on " +
                        (focused ? focused->objectName().toStdString() : "nothing")};
        }
        return std::nullopt;
    }
    case Act::enabled: {
        auto* button = form_->findChild<QPushButton*>(QString::fromStdString(step.control));
        if (button == nullptr) {
            return Lack{"there is no " + step.control, true};
        }
        if (button->isEnabled() != step.on) {
            return Lack{step.control + (button->isEnabled() ? " is enabled" : " is disabled")};
        }
        return std::nullopt;
    }
    case Act::foremost:
        // The second start must have ended first: until then it may not yet have had its effect on
        // the game's window.
        if (const auto lack = secondStartLacks()) {
            return lack;
        }
        if (QApplication::activeWindow() != form_) {
            return Lack{"the main window does not have the keyboard"};
        }
        return std::nullopt;
    case Act::window:
        if ((windowCaptioned(step.window) != nullptr) != step.on) {
            return Lack{"the window " + step.window + (step.on ? " is not open" : " is open")};
        }
        return std::nullopt;
    case Act::rows:
        return rowsLack(step);
    case Act::dataIni:
    case Act::dataIniUnchanged:
        // The file is read again on every turn, so a save that comes a little late is still seen.
        if (const auto mismatch = dataIniMismatch(
                step, readFile(std::filesystem::u8path(programFolder_ + "Data.ini")),
                dataIniBefore_)) {
            return Lack{*mismatch};
        }
        return std::nullopt;
    default:
        // The end of the program is seen by the test, from outside the process that ended.
        return Lack{"this driver cannot check " + describe(step), true};
    }
}

std::optional<QtPlayer::Lack> QtPlayer::boxLacks(const Step& step) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A box already dealt with counts as none. It can stay visible for a moment after its answer,
    // and the next `box` step must not take it for a new one.
    if (box == nullptr || !box->isVisible() || box == answered_) {
        return Lack{"no box is up"};
    }
    const std::vector<QAbstractButton*> buttons = buttonsOf(*box);
    std::vector<std::int16_t> answers;
    for (QAbstractButton* button : buttons) {
        answers.push_back(answerOf(box->standardButton(button)));
    }
    if (box->windowTitle().toStdString() != step.title || box->text().toStdString() != step.text ||
        answers != step.buttons) {
        // The box found is put into a copy of the step, so the report words it as the expected one
        // is worded and the two can be compared.
        Step seen = step;
        seen.title = box->windowTitle().toStdString();
        seen.text = box->text().toStdString();
        seen.buttons = answers;
        return Lack{"the box up is " + describe(seen), true};
    }
    // Neither an answer nor a key: the box has passed the check and stays up for a later step,
    // such as answerBox.
    if (step.answer == 0 && !step.byKey) {
        answered_ = box;
        return std::nullopt;
    }
    if (step.byKey) {
        // A key goes to whichever window has the keyboard, so it is held back until that is the
        // box. The mouse click below is sent straight to the button and needs no such wait.
        if (QApplication::activeWindow() != box) {
            return Lack{"the box does not have the keyboard"};
        }
        answered_ = box;
        keyClick(qtKey(step.key));
        return std::nullopt;
    }
    answered_ = box;
    const auto clicked = std::find_if(buttons.begin(), buttons.end(), [&](QAbstractButton* b) {
        return answerOf(box->standardButton(b)) == step.answer;
    });
    if (clicked == buttons.end()) {
        return Lack{"the box has no button for the answer", true};
    }
    QTest::mouseClick(*clicked, Qt::LeftButton);
    return std::nullopt;
}

std::optional<QtPlayer::Lack> QtPlayer::pictureLacks(const std::string& file) const {
    const auto imageOf = [this](std::string_view name) {
        return comparable(QImage(name.empty()
                                     ? QStringLiteral(":/art/builtin.png")
                                     : QString::fromStdString(programFolder_ + std::string(name))));
    };
    const QImage shown =
        comparable(form_->findChild<QLabel*>(QStringLiteral("imgSiai"))->pixmap().toImage());
    if (shown == imageOf(file)) {
        return std::nullopt;
    }
    std::string seen = "another picture";
    // From here on the picture is known to be wrong; the rest only finds a name for it, for the
    // report.
    if (shown == imageOf("")) {
        seen = "the built-in picture";
    }
    for (std::string_view name : duel::pictureFiles) {
        if (shown == imageOf(name)) {
            seen = std::string(name);
        }
    }
    return Lack{"the window shows " + seen};
}

// Each value label must sit on its caption's line, to the caption's right.
std::optional<QtPlayer::Lack> QtPlayer::rowsLack(const Step& step) const {
    QWidget* window = windowCaptioned("いろいろデータ");
    if (window == nullptr) {
        return Lack{"the statistics window is not open"};
    }
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    std::string wrong;
    // Every wrong or absent row is added to the report, so one failure shows them all.
    for (const auto& [caption, value] : step.pairs) {
        const auto captionLabel = std::find_if(labels.begin(), labels.end(), [&](QLabel* label) {
            return label->text().toStdString() == caption;
        });
        if (captionLabel == labels.end()) {
            wrong += " no row " + caption + ";";
            continue;
        }
        const QRect row = (*captionLabel)->geometry();
        const auto valueLabel = std::find_if(labels.begin(), labels.end(), [&](QLabel* label) {
            // The tops must be equal, and the value must start beyond the caption's last pixel: a
            // caption at x 10 that is 80 wide has right() 89, so its value starts at 90 or later.
            return label->geometry().top() == row.top() && label->geometry().left() > row.right();
        });
        const std::string shown =
            valueLabel == labels.end() ? "nothing" : (*valueLabel)->text().toStdString();
        if (shown != value) {
            wrong += " " + caption + " " + shown + ";";
        }
    }
    if (wrong.empty()) {
        return std::nullopt;
    }
    return Lack{"the rows show" + wrong};
}

void QtPlayer::fail(const std::string& why) {
    // Only the first failure is kept; whatever goes wrong while the windows are being closed
    // follows from it.
    if (finished_) {
        return;
    }
    // Steps are reported counting from one, so current_ 0 reads "step 1". A failure before the
    // first turn has started the game is put down to "the start".
    const std::string where = started_ && current_ < scenario_.steps.size()
                                  ? "step " + std::to_string(current_ + 1) + " (" +
                                        describe(scenario_.steps[current_]) + ")"
                                  : "the start";
    failure_ = scenario_.name + ", " + where + ": " + why;
    finish();
    // Ending the test's loop does not end the loops nested inside it. play() cannot return until
    // those have ended as well, which is what unwind() brings about.
    unwinding_ = true;
    unwind();
}

// Answers or closes whatever modal box or window is still up, until the loops they run have
// ended and the test's own loop runs again.
void QtPlayer::unwind() {
    if (!unwinding_) {
        return;
    }
    // Armed before anything is closed, because closing one window may bring up another; each pass
    // deals with the topmost one until play() clears unwinding_.
    QTimer::singleShot(5ms, this, &QtPlayer::unwind);
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        // The escape button is preferred as the box's own way of being dismissed; a box without
        // one gets its first button.
        QAbstractButton* button = box->escapeButton();
        if (button == nullptr && !box->buttons().isEmpty()) {
            button = box->buttons().front();
        }
        if (button != nullptr) {
            button->click();
        }
    } else if (modal != nullptr) {
        modal->close();
    }
}

} // namespace play
