/*
 * Carries the module's calls to the page's JavaScript object and brings its events back. The js_
 * functions are the JavaScript halves; the functions of web::page turn tables, views and enums
 * into the numbers and zero-terminated strings that can cross. attach() tells the page which
 * numbers stand for which events and storage results, so it has to run before either is awaited.
 * The asynchronous halves suspend the module's single call stack until their promise settles,
 * which lets C++ loops wait while the browser goes on working.
 */
#include "web/page.h"

#include "duel/picture_files.h"

#include <chrono>
#include <cstdlib>
#include <emscripten.h>

// The JavaScript halves; each calls the page object of site/page.js. Kept as written: the
// formatter would split JavaScript's arrows.
// clang-format off

EM_JS(double, js_now, (), { return performance.now(); });
EM_JS(int, js_queued, (), { return setsunaPage.queued(); });
// The C++ caller is suspended here until the promise settles, so the build needs Emscripten's
// support for suspending the stack. The same holds for the other EM_ASYNC_JS functions.
EM_ASYNC_JS(int, js_next_event, (int timeoutMs), {
    return await setsunaPage.nextEvent(timeoutMs);
});
EM_JS(int, js_event_arg, (), { return setsunaPage.event().arg; });
EM_JS(int, js_event_box, (), { return setsunaPage.event().box; });
EM_JS(double, js_event_time, (), { return setsunaPage.event().time; });
// Strings arrive as addresses in the module's memory. UTF8ToString copies each into a JavaScript
// string, so the C++ buffers need to live only as long as the call.
EM_JS(int, js_open_window,
      (const char* name, const char* caption, int width, int height, const char* traits, int left,
       int top, const char* okButton),
      {
          return setsunaPage.openWindow(UTF8ToString(name), UTF8ToString(caption), width, height,
                                        UTF8ToString(traits), left, top, UTF8ToString(okButton));
      });
EM_JS(void, js_add_control,
      (int window, const char* name, const char* kind, int left, int top, int width, int height,
       const char* text, int fontPx, int lineBoxPx, int bold, const char* align,
       const char* colour, int sunken, int takesClicks),
      {
          setsunaPage.addControl(window, UTF8ToString(name), UTF8ToString(kind), left, top, width,
                                 height, UTF8ToString(text), fontPx, lineBoxPx, bold,
                                 UTF8ToString(align), UTF8ToString(colour), sunken, takesClicks);
      });
EM_JS(void, js_show_window, (int window), { setsunaPage.showWindow(window); });
EM_JS(void, js_close_window, (int window), { setsunaPage.closeHandle(window); });
EM_JS(int, js_window_count, (), { return setsunaPage.windowCount(); });
EM_JS(int, js_raise_window, (const char* name), {
    return setsunaPage.raiseWindow(UTF8ToString(name));
});
EM_JS(void, js_set_text, (int window, const char* control, const char* text), {
    setsunaPage.setText(window, UTF8ToString(control), UTF8ToString(text));
});
// subarray is only a view of the module's memory, which is reused once the C++ bitmap is gone; the
// new Uint8ClampedArray copies the bytes out. At four bytes a pixel, a picture 2 wide and 3 high
// takes 24 bytes, so rgba must hold at least width * height * 4.
EM_JS(void, js_draw_picture,
      (int window, const char* control, const unsigned char* rgba, int width, int height), {
          const pixels = new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + width * height * 4));
          setsunaPage.drawPicture(window, UTF8ToString(control), pixels, width, height);
      });
EM_JS(void, js_show_icon, (int window, const char* control), {
    setsunaPage.showIcon(window, UTF8ToString(control));
});
EM_JS(void, js_set_enabled, (int window, const char* control, int enabled), {
    setsunaPage.setEnabled(window, UTF8ToString(control), enabled);
});
EM_JS(void, js_set_main_focus, (const char* control), {
    setsunaPage.setMainFocus(UTF8ToString(control));
});
EM_JS(void, js_listen_button, (const char* control, int onPressDown, int button), {
    setsunaPage.listenButton(UTF8ToString(control), onPressDown, button);
});
EM_JS(void, js_add_menu_entry,
      (const char* parent, const char* name, const char* caption, int submenu, int command), {
          setsunaPage.addMenuEntry(UTF8ToString(parent), UTF8ToString(name),
                                   UTF8ToString(caption), submenu, command);
      });
EM_JS(void, js_fit_viewport, (), { setsunaPage.fitViewport(); });
// Two captions cross every time; count says how many of them are real.
EM_JS(int, js_open_box,
      (const char* text, const char* title, int count, const char* caption1, int answer1,
       const char* caption2, int answer2, int defaultAnswer, int escapeAnswer),
      {
          return setsunaPage.openBox(UTF8ToString(text), UTF8ToString(title), count,
                                     UTF8ToString(caption1), answer1, UTF8ToString(caption2),
                                     answer2, defaultAnswer, escapeAnswer);
      });
EM_JS(void, js_close_blocking, (), { setsunaPage.closeBlocking(); });
EM_JS(void, js_show_ended, (const char* message), {
    setsunaPage.showEnded(UTF8ToString(message));
});
// This promise never settles, so the suspended C++ stack is never resumed.
EM_ASYNC_JS(void, js_halt, (), { await new Promise(() => {}); });
EM_JS(void, js_attach, (), { setsunaPage.attach(FS, Module); });
// Each parameter's name is the name the page gives the event or the result.
EM_JS(void, js_name_events,
      (int timeout, int button, int command, int close, int hidden, int answer, int windowClosed),
      { setsunaPage.nameEvents({ timeout, button, command, close, hidden, answer, windowClosed }); });
EM_JS(void, js_name_sync_results, (int kept, int full, int failed), {
    setsunaPage.nameSyncResults({ kept, full, failed });
});
EM_ASYNC_JS(int, js_mount_storage, (const char* folder), {
    return await setsunaPage.mountStorage(FS, MEMFS, UTF8ToString(folder));
});
EM_ASYNC_JS(int, js_sync_storage, (), { return await setsunaPage.syncStorage(); });
EM_ASYNC_JS(void, js_fetch_pictures, (const char* folder, const char* names, double largest), {
    await setsunaPage.fetchPictures(FS, UTF8ToString(folder), UTF8ToString(names).split("\n"),
                                    largest);
});
EM_JS(void, js_trace_picture, (const char* file, double due), {
    setsunaPage.tracePicture(UTF8ToString(file), due);
});
EM_JS(void, js_trace_signal_due, (double due), { setsunaPage.trace.signalDue = due; });

// clang-format on

namespace web::page {

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// The page's times are milliseconds with a fraction; the cast drops what is finer than Instant's
// own tick.
duel::Instant instantOf(double ms) {
    return std::chrono::duration_cast<duel::Instant>(Milliseconds(ms));
}

// An instant for the tests' trace: -1 for none.
double tracedMilliseconds(std::optional<duel::Instant> instant) {
    return instant ? std::chrono::duration_cast<Milliseconds>(*instant).count() : -1.0;
}

// A view need not end in a zero, which UTF8ToString relies on, hence the copy. Used as
// text(x).c_str() within a call, the temporary string lives until that call has returned; a
// pointer kept beyond the statement would dangle.
std::string text(std::string_view view) {
    return std::string(view);
}

} // namespace

duel::Instant now() {
    return instantOf(js_now());
}

bool eventQueued() {
    return js_queued() != 0;
}

// The wait comes first, and the braces evaluate left to right after it, so the three getters read
// the event just taken. They must run before the next wait. Form1 passes -1 when no wake-up is
// set, to wait without end.
Event nextEvent(int timeoutMs) {
    const auto kind = static_cast<EventKind>(js_next_event(timeoutMs));
    return {kind, js_event_arg(), js_event_box(), instantOf(js_event_time())};
}

// The same windowCall feeds the first frame written at build time, so both describe the window
// alike. The local call owns the strings whose pointers are passed.
int openWindow(const forms::Form& form) {
    const WindowCall call = windowCall(form);
    return js_open_window(call.name.c_str(), call.caption.c_str(), call.width, call.height,
                          call.traits.c_str(), call.left, call.top, call.okButton.c_str());
}

// Shares controlCall with the first frame. The bool fields cross as 0 or 1.
void addControl(int window, const forms::Control& control) {
    const ControlCall call = controlCall(control);
    js_add_control(window, call.name.c_str(), text(call.kind).c_str(), call.left, call.top,
                   call.width, call.height, call.text.c_str(), call.fontPixels, call.lineBoxPixels,
                   call.bold, text(call.align).c_str(), call.colour.c_str(), call.sunken,
                   call.takesClicks);
}

void showWindow(int window) {
    js_show_window(window);
}

void closeWindow(int window) {
    js_close_window(window);
}

int windowCount() {
    return js_window_count();
}

bool raiseWindow(std::string_view formName) {
    return js_raise_window(text(formName).c_str()) != 0;
}

void setText(int window, std::string_view control, const std::string& value) {
    js_set_text(window, text(control).c_str(), value.c_str());
}

void drawPicture(int window, std::string_view control, const Bitmap& bitmap) {
    js_draw_picture(window, text(control).c_str(), bitmap.rgba.data(), bitmap.width, bitmap.height);
}

void showIcon(int window, std::string_view control) {
    js_show_icon(window, text(control).c_str());
}

void setEnabled(int window, std::string_view control, bool enabled) {
    js_set_enabled(window, text(control).c_str(), enabled);
}

void setMainFocus(std::string_view control) {
    js_set_main_focus(text(control).c_str());
}

// The button's number comes back as the event's arg, which Form1::handle casts to duel::Button, so
// both types must number the buttons alike.
void listenButton(std::string_view control, forms::Acts acts, forms::GameButton button) {
    js_listen_button(text(control).c_str(), acts == forms::Acts::onPressDown ? 1 : 0,
                     static_cast<int>(button));
}

// The command number likewise returns as an event's arg, and Form1::handle casts it to
// forms::Command.
void addMenuEntry(const MenuCall& entry) {
    js_add_menu_entry(text(entry.parent).c_str(), text(entry.name).c_str(),
                      text(entry.caption).c_str(), entry.submenu, entry.command);
}

void fitViewport() {
    js_fit_viewport();
}

// Expects a kind with at least one shown button, since shown[0] is read unchecked. The number
// returned is what Form1::messageBox compares with an event's box to find its own answer.
int openBox(const std::string& message, const std::string& title, const forms::BoxKind& kind) {
    const auto shown = kind.shown();
    const forms::BoxButton& first = shown[0];
    // A box with one button passes it twice, so that there is always a valid second caption; the
    // count of 1 tells the page to leave it aside.
    const forms::BoxButton& second = shown.size() > 1 ? shown[1] : shown[0];
    // An escape answer of -1 means that the box has none.
    return js_open_box(message.c_str(), title.c_str(), static_cast<int>(shown.size()),
                       text(first.caption).c_str(), first.answer, text(second.caption).c_str(),
                       second.answer, kind.defaultAnswer, kind.escapeAnswer.value_or(-1));
}

void closeBlocking() {
    js_close_blocking();
}

void showEnded(std::string_view message) {
    js_show_ended(text(message).c_str());
}

// js_halt does not come back; the abort after it keeps the promise of [[noreturn]] to the
// compiler.
void halt() {
    js_halt();
    std::abort();
}

void attach() {
    using enum EventKind;
    // The arguments must stand in the order of js_name_events' parameters, because the page learns
    // each number under its parameter's name. With today's enum, timeout is 0 and windowClosed 6;
    // reordering the enum needs no change in the page, while a new kind needs a parameter here and
    // there.
    js_name_events(static_cast<int>(timeout), static_cast<int>(button), static_cast<int>(command),
                   static_cast<int>(close), static_cast<int>(hidden), static_cast<int>(answer),
                   static_cast<int>(windowClosed));
    js_name_sync_results(static_cast<int>(SyncResult::kept), static_cast<int>(SyncResult::full),
                         static_cast<int>(SyncResult::failed));
    js_attach();
}

bool mountStorage(const std::string& folder) {
    return js_mount_storage(folder.c_str()) != 0;
}

// The number is one of those attach() gave the page, so it casts straight back.
SyncResult syncStorage() {
    return static_cast<SyncResult>(js_sync_storage());
}

// The names cross as one string, split again at the line breaks in js_fetch_pictures, so no file
// name may contain one. Two files a and b give a, a line break, then b, with none at the end,
// which would add an empty name.
void fetchPictures(const std::string& folder) {
    std::string names;
    for (const std::string_view name : duel::pictureFiles) {
        names += (names.empty() ? "" : "\n") + std::string(name);
    }
    // The size limit crosses as a double, JavaScript's own number type, exact for whole numbers up
    // to 2 to the power 53.
    js_fetch_pictures(folder.c_str(), names.c_str(), static_cast<double>(duel::largestPictureFile));
}

void tracePicture(std::string_view file, std::optional<duel::Instant> due) {
    js_trace_picture(text(file).c_str(), tracedMilliseconds(due));
}

void traceSignalDue(std::optional<duel::Instant> due) {
    js_trace_signal_due(tracedMilliseconds(due));
}

} // namespace web::page
