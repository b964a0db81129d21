/*
 * Connects the game's session with its window. Input goes one way: a click on the start button, a
 * press of the other button, the wake-up and menu commands call session_, and the answer sets or
 * clears wake_. Output comes back through the front-end methods, which find the control for a slot
 * or button and change it. start must run first, since it makes the window and the timer.
 */
#include "win32/main_window.h"

#include "forms/main_form.h"
#include "win32/buttons.h"
#include "win32/menu.h"
#include "win32/message_box.h"
#include "win32/single_game.h"

namespace win32 {

namespace {

// Posted by the wake-up's thread. Clear of WM_USER and WM_USER + 1, which the dialog manager
// sends to a window as DM_GETDEFID and DM_SETDEFID.
constexpr UINT wakeMessage = WM_APP + 1;

const forms::Control* controlShowing(duel::Slot slot) {
    for (const forms::Control& control : forms::form1.controls) {
        if (control.slot == slot) {
            return &control;
        }
    }
    return nullptr;
}

} // namespace

MainWindow::MainWindow(SingleGame& singleGame, std::string programFolder)
    : FormWindow(forms::form1), session_(*this), singleGame_(singleGame),
      programFolder_(std::move(programFolder)) {}

MainWindow::~MainWindow() = default;

void MainWindow::start() {
    create(singleGame_.windowClass(), buildMenuBar(forms::menuBar));
    // The timer posts to the window's handle, so it can only be made after create.
    wake_ = std::make_unique<WakeTimer>(hwnd(), wakeMessage);
    actOnPressDown(button(duel::Button::cmdKiru),
                   [this](duel::Instant at) { wake_->set(session_.strikePressed(at)); });
    // Set before load, so that a picture shown during the start-up replaces it and not the other
    // way round.
    picture_ = builtInPicture();
    session_.load(programFolder_);
    wake_->set(session_.nextWake());
    open();
}

void MainWindow::setText(duel::Slot slot, const std::string& text) {
    if (const forms::Control* shown = controlShowing(slot)) {
        setControlText(shown->name, text);
    }
}

duel::PictureShow MainWindow::showPicture(const std::string& path) {
    const duel::PictureShow result = readPicture(path, picture_);
    if (result == duel::PictureShow::shown) {
        repaintPictures(); // the signal must be on the screen now
    }
    return result;
}

std::int16_t MainWindow::messageBox(const std::string& text, const std::string& title,
                                    duel::BoxButtons buttons) {
    return showMessageBox(hwnd(), text, title, buttons);
}

void MainWindow::setEnabled(duel::Button which, bool enabled) {
    EnableWindow(button(which), enabled);
}

void MainWindow::focusOn(duel::Button which) {
    focus(button(which));
}

void MainWindow::showStatistics(const std::vector<forms::ControlText>& texts) {
    informationWindows_.showStatistics(texts);
}

void MainWindow::showInformation(forms::Information window) {
    informationWindows_.show(window);
}

void MainWindow::quit(int exitCode) {
    // The process ends here, so no destructor of the program's objects runs.
    ExitProcess(static_cast<UINT>(exitCode));
}

HBITMAP MainWindow::pictureOf(const forms::Control&) const {
    return picture_.get();
}

void MainWindow::clicked(const forms::Control& clicked) {
    // "見切ったぁ！" has already acted when it went down.
    if (clicked.name == "cmdStart") {
        wake_->set(session_.startClicked(steadyNow()));
    }
}

void MainWindow::closeRequested() {
    // Comes first, while the window and its controls are still there for any last call from the
    // session.
    closeGame();
    DestroyWindow(hwnd());
}

LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case wakeMessage:
        wake_->set(session_.woken(steadyNow()));
        return 0;
    case WM_COMMAND:
        // Ids outside the menu's range, such as IDCANCEL, give no command and get the default
        // handling.
        if (const auto command = menuCommand(LOWORD(wParam))) {
            wake_->set(session_.command(*command));
            return 0;
        }
        break;
    case WM_QUERYENDSESSION:
        // Only agrees: another program may still stop the shutdown, so the game is closed at
        // WM_ENDSESSION, and only if wParam says the session really ends.
        return TRUE;
    case WM_ENDSESSION:
        // Windows is logging off: the process ends once this returns.
        if (wParam) {
            closeGame();
        }
        return 0;
    }
    return FormWindow::handle(message, wParam, lParam);
}

void MainWindow::closeGame() {
    session_.closeRequested();
    wake_->set(std::nullopt);
    singleGame_.release();
}

HWND MainWindow::button(duel::Button which) const {
    // Anything but cmdStart is taken as cmdKiru.
    return control(which == duel::Button::cmdStart ? "cmdStart" : "cmdKiru");
}

} // namespace win32
