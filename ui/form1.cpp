#include "ui/form1.h"

#include "forms/main_form.h"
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
    resize(clientArea.width(), clientArea.height() + menuBar()->sizeHint().height());
}

Form1::~Form1() = default;

void Form1::buildControls(QWidget* canvas) {
    for (const forms::Control& control : forms::form1Controls) {
        if (control.kind == forms::Kind::button) {
            auto* button = new GameButton(canvas, now_);
            placeButton(button, control);
            (control.name == "cmdStart" ? cmdStart_ : cmdKiru_) = button;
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
    // The start acts on the click; the strike acts on the way down, because a click's release
    // comes some 100 ms later, about two ticks, which would be added to every reaction.
    connect(cmdStart_, &QPushButton::clicked, this,
            [this] { arm(session_.startClicked(cmdStart_->press())); });
    connect(cmdKiru_, &QPushButton::pressed, this,
            [this] { arm(session_.strikePressed(cmdKiru_->press())); });
    setTabOrder(cmdStart_, cmdKiru_);
}

// One menu from the shared menu tree: captions with mnemonics, no shortcut keys, check marks or
// separators.
void Form1::buildMenu() {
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

void Form1::arm(duel::Wake wake) {
    if (wake) {
        wake_.arm(*wake - now_());
    } else {
        wake_.disarm();
    }
}

void Form1::setText(duel::Slot slot, const std::string& text) {
    slots_.at(slot)->setText(qt(text));
}

duel::PictureShow Form1::showPicture(const std::string& path) {
    QPixmap picture;
    const duel::PictureShow result = readPicture(path, picture);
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
    openOrBringForward(statsWindow_, [&texts] { return new frmData(texts); });
}

void Form1::showInformation(forms::Information window) {
    switch (window) {
    case forms::Information::story:
        return showStory(this);
    case forms::Information::note:
        return openOrBringForward(noteWindow_, [] { return new frmKakusi; });
    case forms::Information::version:
        return openOrBringForward(aboutWindow_, [] { return new frmAbout; });
    }
}

GameButton* Form1::button(duel::Button which) const {
    return which == duel::Button::cmdStart ? cmdStart_ : cmdKiru_;
}

// Each closed box and the story return from their modal loops once this event has been handled.
void Form1::closeBlockingWindows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            box->done(QDialog::Rejected);
        } else if (qobject_cast<Form2*>(window)) {
            window->close();
        }
    }
}

void Form1::quit(int exitCode) {
    std::fflush(nullptr);
    std::quick_exit(exitCode);
}

void Form1::closeEvent(QCloseEvent* event) {
    session_.closeRequested();
    arm(session_.nextWake());
    event->accept();
}

} // namespace ui
