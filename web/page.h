#pragma once

// The module's calls into the page: windows and controls drawn into the DOM and the page's events
// (site/page.js), the browser's storage, the pictures fetched and the ended page (site/life.js).
// The page decides nothing of the game; it draws and reports.

#include "duel/round_clock.h"
#include "forms/form.h"
#include "forms/message_boxes.h"
#include "web/bitmap.h"
#include "web/page_calls.h"

#include <string>
#include <string_view>

namespace web::page {

enum class EventKind { timeout, button, command, close, hidden, answer, windowClosed };

struct Event {
    EventKind kind;
    int arg;          // the game button, the command, the answer or the closed window
    int box;          // the box that was answered
    duel::Instant at; // when it happened, on the steady clock
};

// The steady clock of the page (performance.now()), which the events' instants share.
duel::Instant now();

bool eventQueued();
// The next event of the page, waiting for it up to timeoutMs (none: without end); a timeout
// gives EventKind::timeout. Other events go on being queued while the module waits.
Event nextEvent(int timeoutMs);

int openWindow(const forms::Form& form);
void addControl(int window, const forms::Control& control);
void showWindow(int window);
// Closes the window; its close comes as an event.
void closeWindow(int window);
// How many windows of the game the page shows, boxes left aside.
int windowCount();
// Brings the open window of that name forward; false when none is open.
bool raiseWindow(std::string_view formName);
void setText(int window, std::string_view control, const std::string& text);
void drawPicture(int window, std::string_view control, const Bitmap& bitmap);
void showIcon(int window, std::string_view control);
void setEnabled(int window, std::string_view control, bool enabled);
// The main window's button that has the keyboard whenever no other window took it.
void setMainFocus(std::string_view control);
// The game button's events, at the instant it acts as its table says.
void listenButton(std::string_view control, forms::Acts acts, forms::GameButton button);
void addMenuEntry(const MenuCall& entry);
void fitViewport();

// Shows the box and gives its number; the answer comes as an event.
int openBox(const std::string& text, const std::string& title, const forms::BoxKind& kind);
// Closes every open box and the story; each one's loop then sees its answer or its close.
void closeBlocking();

// Every window gone, and the message with a way to start again in their place.
void showEnded(std::string_view message);
// Nothing of the module runs any more; the page stays as it is.
[[noreturn]] void halt();

// Gives the page the numbers of its events and of the storage's results, by their names, and
// the module's file system, for the export and import of Data.ini.
void attach();

// The folder is kept in the browser's storage; its stored content is in place on return. False
// when the storage could not be read: the folder is then empty.
bool mountStorage(const std::string& folder);
enum class SyncResult { kept, full, failed };
// Writes the folder's files to the browser's storage and reads them back; kept only when they
// came back as written. A storage that does not answer within seconds has failed.
SyncResult syncStorage();
// The pictures that the site serves, into the program folder; of one larger than the game reads,
// no more than shows that it is.
void fetchPictures(const std::string& folder);
// For the browser tests: the picture drawn next, and the instant its tick fell due (none outside
// a tick).
void tracePicture(std::string_view file, std::optional<duel::Instant> due);
// For the browser tests that hold the page's clock still and move it to the signal: the instant
// the running round's signal falls due (none while no signal is awaited).
void traceSignalDue(std::optional<duel::Instant> due);

} // namespace web::page
