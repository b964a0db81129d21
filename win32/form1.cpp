#include "win32/form1.h"

#include "forms/main_form.h"
#include "win32/buttons.h"
#include "win32/menu.h"
#include "win32/message_box.h"
#include "win32/single_copy.h"

namespace win32 {

namespace {

// Posted by the wake-up's thread. Clear of WM_USER and WM_USER + 1, which the dialog manager
// sends to a window as DM_GETDEFID and DM_SETDEFID.
constexpr UINT wakeMessage = WM_APP + 1;

BOOL CALLBACK endIfMessageBox(HWND window, LPARAM) {
    if (isMessageBox(window)) {
        EndDialog(window, IDCANCEL);
    }
    return TRUE;
}

} // namespace

Form1::Form1(SingleCopy& singleCopy, std::string programFolder)
    : FormWindow(forms::form1), session_(*this), singleCopy_(singleCopy),
      programFolder_(std::move(programFolder)) {
    session_.askSaveTurn([this] { return singleCopy_.saveTurn(); });
    session_.releaseFolderAtClose([this] { singleCopy_.release(); });
}

Form1::~Form1() = default;

void Form1::start() {
    create(singleCopy_.windowClass(), buildMenuBar(forms::menuBar));
    wake_ = std::make_unique<WakeTimer>(hwnd(), wakeMessage);
    for (const forms::Control& shown : forms::form1.controls) {
        if (shown.gameButton != forms::GameButton::none && shown.acts == forms::Acts::onPressDown) {
            actOnPressDown(control(shown.name), [this, which = shown.gameButton](duel::Instant at) {
                arm(session_.buttonActed(which, at));
            });
        }
    }
    picture_ = builtInPicture();
    session_.load(programFolder_);
    arm(session_.nextWake());
    open();
}

void Form1::setText(duel::Slot slot, const std::string& text) {
    if (const forms::Control* shown = forms::shownControl(slot)) {
        setControlText(shown->name, text);
    }
}

duel::PictureShow Form1::showPicture(const std::string& path) {
    const duel::PictureShow result = readPicture(path, picture_);
    if (result == duel::PictureShow::shown) {
        repaintPictures(); // the signal must be on the screen now
    }
    return result;
}

std::int16_t Form1::messageBox(const std::string& text, const std::string& title,
                               duel::BoxButtons buttons) {
    return showMessageBox(hwnd(), text, title, buttons);
}

void Form1::setEnabled(duel::Button which, bool enabled) {
    EnableWindow(button(which), enabled);
}

void Form1::focusOn(duel::Button which) {
    focus(button(which));
}

void Form1::showStatistics(const std::vector<forms::ControlText>& texts) {
    informationWindows_.showStatistics(texts);
}

void Form1::showInformation(forms::Information window) {
    informationWindows_.show(window);
}

// Each box and the story leave their loops once these have ended them and a message arrives.
void Form1::closeBlockingWindows() {
    EnumThreadWindows(GetCurrentThreadId(), endIfMessageBox, 0);
    informationWindows_.closeBlocking();
    PostMessageW(hwnd(), WM_NULL, 0, 0);
}

void Form1::quit(int exitCode) {
    ExitProcess(static_cast<UINT>(exitCode));
}

HBITMAP Form1::pictureOf(const forms::Control&) const {
    return picture_.get();
}

// A game button that acts on the way down has acted already.
void Form1::clicked(const forms::Control& clicked) {
    if (clicked.gameButton != forms::GameButton::none && clicked.acts == forms::Acts::onClick) {
        arm(session_.buttonActed(clicked.gameButton, steadyNow()));
    }
}

void Form1::closeRequested() {
    closeGame(duel::CloseBy::player);
    DestroyWindow(hwnd());
}

LRESULT Form1::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case wakeMessage:
        arm(session_.woken(steadyNow()));
        return 0;
    case WM_COMMAND:
        if (const auto command = menuCommand(LOWORD(wParam))) {
            arm(session_.command(*command));
            return 0;
        }
        break;
    case SingleCopy::comeForwardMessage:
        SingleCopy::comeForward(hwnd());
        return TRUE;
    case WM_QUERYENDSESSION:
        // Windows ends the process as soon as WM_ENDSESSION returns, which would come inside the
        // open box or story: the step in progress is finished now, with its boxes answered
        // unchanged, and then the close saves and the game ends.
        if (session_.stepInProgress()) {
            session_.systemEnds();
        }
        return TRUE;
    case WM_ENDSESSION:
        // Windows is logging off: the process ends once this returns.
        if (wParam) {
            closeGame(duel::CloseBy::system);
        }
        return 0;
    }
    return FormWindow::handle(message, wParam, lParam);
}

void Form1::closeGame(duel::CloseBy by) {
    session_.closeRequested(by);
    arm(std::nullopt);
}

void Form1::arm(duel::Wake at) {
    wake_->arm(at);
    traceSignalDue(session_.signalDue());
}

HWND Form1::button(duel::Button which) const {
    return control(forms::gameButtonControl(which).name);
}

} // namespace win32
