/*
 * Builds the main window from its table and carries events between Qt and the session that runs
 * the game. Buttons, menu commands and the wake-up timer call into session_, and arm() uses the
 * wake that comes back to set or stop the one timer. In the other direction the session changes
 * labels, picture, buttons and boxes through the duel::FrontEnd overrides. These look widgets up
 * in slots_, buttons_ and imgSiai_, which the constructor fills, so load() has to come after it.
 */
#include "ui/form1.h"

#include "forms/info_forms.h"
#include "forms/main_form.h"
#include "forms/stats_form.h"
#include "ui/form2.h"
#include "ui/form_view.h"
#include "ui/frm_about.h"
#include "ui/frm_data.h"
#include "ui/frm_kakusi.h"
#include "ui/game_button.h"
#include "ui/look.h"
#include "ui/message_box.h"
#include "ui/picture.h"
#include "ui/window_keeper.h"
#include "ui/window_parts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

namespace ui {

namespace {

const QSize clientArea{forms::pixels(forms::form1.clientWidth),
                       forms::pixels(forms::form1.clientHeight)};

} // namespace

Form1::Form1(std::string programFolder, SteadyNow now)
    : Form1(nullptr, std::move(programFolder), std::move(now)) {}

Form1::Form1(duel::RandomSource& random, std::string programFolder, SteadyNow now)
    : Form1(&random, std::move(programFolder), std::move(now)) {}

// A null random picks the session constructor that takes no source. The session receives this
// window before the later members and the controls exist, so its constructor must not call back
// into the window.
Form1::Form1(duel::RandomSource* random, std::string programFolder, SteadyNow now)
    : session_(random ? duel::Session(*this, *random) : duel::Session(*this)),
      programFolder_(std::move(programFolder)), now_(std::move(now)), wake_([this] { wakeUp(); }) {
    setObjectName(qt(forms::form1.name));
    setWindowTitle(qt(forms::form1.caption));
    setWindowIcon(programIcon());
    setWindowFlags(frameFlags(forms::form1));
    setFont(defaultFont());
    buildMenu();
    auto* central = new QWidget(this);
    auto* canvas = new QWidget(central);
    canvas->setObjectName("client");
    canvas->setGeometry(QRect(QPoint(0, 0), clientArea));
    buildControls(canvas);
    setCentralWidget(central);
    // The table's client height leaves out the menu bar, which takes its room from the main
    // window's own height, so it is added here to keep the whole canvas visible.
    resize(clientArea.width(), clientArea.height() + menuBar()->sizeHint().height());
}

Form1::~Form1() = default;

void Form1::buildControls(QWidget* canvas) {
    for (const forms::Control& control : forms::form1Controls) {
        if (control.hidden) {
            continue;
        }
        if (control.gameButton != forms::GameButton::none) {
            auto* button = new GameButton(canvas, now_);
            placeButton(button, control);
            listen(button, control);
            // The value is also the index that button() uses, so it must be 0 or 1 and agree with
            // duel::Button.
            buttons_[static_cast<std::size_t>(control.gameButton)] = button;
            continue;
        }
        QWidget* made = placeControl(canvas, control);
        made->setAttribute(Qt::WA_TransparentForMouseEvents, !control.takesClicks);
        if (control.slot != forms::Slot::none) {
            slots_[control.slot] = static_cast<QLabel*>(made);
        }
        if (control.kind == forms::Kind::picture) {
            imgSiai_ = static_cast<QLabel*>(made);
        }
    }
    setTabOrder(cmdStart(), cmdKiru());
}

// A game button acts when its table says: on the click, or the moment it goes down.
void Form1::listen(GameButton* button, const forms::Control& control) {
    // press() is read while the signal is being handled: during a press the button still holds the
    // instant the event arrived, whereas a click on release gets the current time.
    const auto acted = [this, button, which = control.gameButton] {
        arm(session_.buttonActed(which, button->press()));
    };
    if (control.acts == forms::Acts::onPressDown) {
        connect(button, &QPushButton::pressed, this, acted);
    } else {
        connect(button, &QPushButton::clicked, this, acted);
    }
}

// One menu from the shared menu tree: captions with mnemonics, no shortcut keys, check marks or
// separators.
void Form1::buildMenu() {
    // A lambda cannot name itself in its own body, so it is passed to itself as self to descend
    // into submenus.
    const auto fill = [this](auto& self, QMenu* menu, const auto& entries) -> void {
        for (const forms::MenuEntry& entry : entries) {
            if (entry.command == forms::Command::submenu) {
                QMenu* submenu = menu->addMenu(qt(entry.caption));
                submenu->setObjectName(qt(entry.name));
                self(self, submenu, entry.entries);
                continue;
            }
            QAction* action = menu->addAction(qt(entry.caption));
            action->setObjectName(qt(entry.name));
            connect(action, &QAction::triggered, this,
                    [this, command = entry.command] { arm(session_.command(command)); });
        }
    };
    for (const forms::MenuEntry& top : forms::menuBar) {
        QMenu* menu = menuBar()->addMenu(qt(top.caption));
        menu->setObjectName(qt(top.name));
        fill(fill, menu, top.entries);
    }
}

void Form1::load() {
    session_.load(programFolder_);
}

void Form1::wakeUp() {
    arm(session_.woken(now_()));
}

// The wake is an instant, the timer takes a span: with now_() at 1000 ms and a wake at 1250 ms it
// is armed for 250 ms. An empty wake stops the timer, so a stale one cannot fire.
void Form1::arm(duel::Wake wake) {
    if (wake) {
        wake_.arm(*wake - now_());
    } else {
        wake_.disarm();
    }
}

void Form1::setText(duel::Slot slot, const std::string& text) {
    if (forms::shownControl(slot)) {
        slots_.at(slot)->setText(qt(text));
    }
}

duel::PictureShow Form1::showPicture(const std::string& path) {
    QPixmap picture;
    const duel::PictureShow result = readPicture(path, picture);
    // On any other result the previous picture stays and the caller learns why from the value
    // returned.
    if (result == duel::PictureShow::shown) {
        imgSiai_->setPixmap(picture);
        imgSiai_->resize(picture.size());
        imgSiai_->repaint(); // the signal must be on screen now, not when the event loop idles
    }
    return result;
}

std::int16_t Form1::messageBox(const std::string& text, const std::string& title,
                               duel::BoxButtons buttons) {
    return showMessageBox(this, qt(text), qt(title), buttons);
}

void Form1::setEnabled(duel::Button which, bool enabled) {
    button(which)->setEnabled(enabled);
}

void Form1::focusOn(duel::Button which) {
    button(which)->setFocus();
}

void Form1::showStatistics(const std::vector<forms::ControlText>& texts) {
    // The factory holds texts by reference, so it must run before this call returns. The QPointer
    // in opened_ starts out null and becomes null again when the window deletes itself.
    openAsTheTableSays(forms::frmData, opened_[forms::FormId::frmData],
                       [&texts] { return new frmData(texts); });
}

void Form1::showInformation(forms::Information window) {
    const forms::Form& form = forms::informationForm(window);
    openAsTheTableSays(form, opened_[form.id], [this, window]() -> QWidget* {
        switch (window) {
        case forms::Information::story:
            return new Form2(this);
        case forms::Information::note:
            return new frmKakusi;
        case forms::Information::version:
            break;
        }
        return new frmAbout;
    });
}

GameButton* Form1::button(duel::Button which) const {
    return buttons_.at(static_cast<std::size_t>(which));
}

// Each closed box and the story return from their modal loops once this event has been handled.
void Form1::closeBlockingWindows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // done() ends a box even if it has no escape button, a case in which QMessageBox ignores
        // close().
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            box->done(QDialog::Rejected);
        } else if (window->isModal()) { // a window whose table says it blocks the others
            window->close();
        }
    }
}

void Form1::quit(int exitCode) {
    // quick_exit runs no destructors or atexit handlers and need not flush C streams, so buffered
    // output is written first.
    std::fflush(nullptr);
    std::quick_exit(exitCode);
}

void Form1::closeEvent(QCloseEvent* event) {
    // The wake is asked for after closeRequested(), so the timer follows the state that call
    // leaves.
    session_.closeRequested();
    arm(session_.nextWake());
    event->accept();
}

} // namespace ui
