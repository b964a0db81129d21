#include "web/form1.h"

#include "forms/info_forms.h"
#include "forms/main_form.h"
#include "forms/page_texts.h"
#include "forms/stats_form.h"
#include "web/form_view.h"
#include "web/picture_file.h"
#include "web/storage.h"

#include <chrono>

namespace web {

namespace {

constexpr std::string_view picture = "imgSiai";

// The page's wait is in whole milliseconds: rounded up, so that it never ends early by itself.
int waitMilliseconds(duel::Instant left) {
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

} // namespace

// A tab's close ends the page with no time left to save: the stored file is kept current. The
// page sets no folder release at the close: its single-copy guard is the tab's turn to play
// (life.js), kept until the tab has gone, since its ended page may still replace the stored file.
Form1::Form1(std::string programFolder)
    : session_(*this), programFolder_(std::move(programFolder)) {
    session_.storeEveryPlay(keepStoredFiles);
}

void Form1::play() {
    build();
    session_.load(programFolder_);
    page::showWindow(window_);
    page::fitViewport();
    for (;;) {
        handle(nextEvent(), Blocked::no);
    }
}

void Form1::build() {
    window_ = page::openWindow(forms::form1);
    buildMenu();
    for (const forms::Control& control : forms::form1Controls) {
        if (!control.hidden) {
            page::addControl(window_, control);
        }
        if (control.gameButton != forms::GameButton::none) {
            page::listenButton(control.name, control.acts, control.gameButton);
        }
    }
    Bitmap builtIn;
    if (readPictureFile(builtInPicturePath, builtIn) == duel::PictureShow::shown) {
        page::drawPicture(window_, picture, builtIn);
    }
}

void Form1::buildMenu() {
    for (const MenuCall& entry : menuCalls()) {
        page::addMenuEntry(entry);
    }
}

// An early wake-up is the core's to answer: it asks for the same instant again.
page::Event Form1::nextEvent() {
    const int timeout = wake_ ? std::max(0, waitMilliseconds(*wake_ - page::now())) : -1;
    return page::nextEvent(timeout);
}

void Form1::arm(duel::Wake wake) {
    wake_ = wake;
    page::traceSignalDue(session_.signalDue());
}

// While a modal window is up the main window takes no input; wake-ups and the end of the page
// go on in every loop.
void Form1::handle(const page::Event& event, Blocked blocked) {
    switch (event.kind) {
    case page::EventKind::timeout:
        arm(session_.woken(page::now()));
        return;
    case page::EventKind::hidden:
        session_.systemEnds();
        return;
    case page::EventKind::answer:
        return;
    case page::EventKind::windowClosed:
        // The program ends when its last window has closed, as on the desktop: a window opened
        // beside the main window outlives it.
        if (page::windowCount() == 0) {
            quit(0);
        }
        return;
    case page::EventKind::button:
    case page::EventKind::command:
    case page::EventKind::close:
        break;
    }
    if (blocked == Blocked::yes) {
        return;
    }
    switch (event.kind) {
    // The browser stamps its input on the clock the page reads (event.timeStamp on
    // performance.now's): the stamp leaves out the wait for the module to take the event.
    case page::EventKind::button:
        arm(session_.buttonActed(static_cast<duel::Button>(event.arg), {page::now(), event.at}));
        break;
    case page::EventKind::command:
        arm(session_.command(static_cast<forms::Command>(event.arg)));
        break;
    case page::EventKind::close:
        session_.closeRequested(duel::CloseBy::player);
        arm(session_.nextWake());
        page::closeWindow(window_);
        break;
    default:
        break;
    }
}

void Form1::setText(duel::Slot slot, const std::string& text) {
    if (const std::optional<forms::ControlText> shown = slotText(slot, text)) {
        page::setText(window_, shown->control, shown->text);
    }
}

duel::PictureShow Form1::showPicture(const std::string& path) {
    Bitmap bitmap;
    const duel::PictureShow result = readPictureFile(path, bitmap);
    if (result == duel::PictureShow::shown) {
        traceSignal(path);
        page::drawPicture(window_, picture, bitmap);
    }
    return result;
}

// The instant the running tick fell due, for the browser tests' measure of how soon its picture
// reaches the screen.
void Form1::traceSignal(const std::string& path) const {
    const std::string file = path.substr(path.rfind('/') + 1);
    for (const duel::RoundClock& clock : session_.game().clocks) {
        if (clock.isOn()) {
            page::tracePicture(file, clock.origin() + duel::dueTimeOfTick(clock.ticksRun()));
            return;
        }
    }
    page::tracePicture(file, std::nullopt);
}

std::int16_t Form1::messageBox(const std::string& text, const std::string& title,
                               duel::BoxButtons buttons) {
    const int box = page::openBox(text, title, forms::boxKind(buttons));
    for (;;) {
        const page::Event event = nextEvent();
        if (event.kind == page::EventKind::answer && event.box == box) {
            restoreFocus();
            return static_cast<std::int16_t>(event.arg);
        }
        handle(event, Blocked::yes);
    }
}

void Form1::setEnabled(duel::Button button, bool enabled) {
    page::setEnabled(window_, forms::gameButtonControl(button).name, enabled);
}

void Form1::focusOn(duel::Button button) {
    focused_ = button;
    restoreFocus();
}

void Form1::restoreFocus() {
    page::setMainFocus(forms::gameButtonControl(focused_).name);
}

void Form1::showStatistics(const std::vector<forms::ControlText>& texts) {
    open(forms::frmData, texts);
}

void Form1::showInformation(forms::Information window) {
    open(forms::informationForm(window), {});
}

// A window that blocks the others runs its loop until it closes, the round going on meanwhile;
// one beside the main window that is open already comes forward instead.
void Form1::open(const forms::Form& form, const std::vector<forms::ControlText>& texts) {
    const bool blocking = form.opens == forms::Opens::blocking;
    if (!blocking && page::raiseWindow(form.name)) {
        return;
    }
    const int window = renderForm(form);
    for (const forms::ControlText& filled : texts) {
        page::setText(window, filled.control, filled.text);
    }
    page::showWindow(window);
    while (blocking) {
        const page::Event event = nextEvent();
        if (event.kind == page::EventKind::windowClosed && event.arg == window) {
            restoreFocus();
            return;
        }
        handle(event, Blocked::yes);
    }
}

void Form1::closeBlockingWindows() {
    page::closeBlocking();
}

// Every write of the stored file is in the browser's storage before the step that made it ends,
// so the end has nothing left to write. The tests' trace learns that no signal is awaited any
// more, once a close has stopped the clocks.
void Form1::quit(int) {
    page::traceSignalDue(session_.signalDue());
    page::showEnded(forms::pageText("ended"));
    page::halt();
}

} // namespace web
