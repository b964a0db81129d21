#include "tests/play/win32/game_player.h"

#include "duel/picture_files.h"
#include "duel/round_clock.h"
#include "forms/label_lines.h"
#include "forms/main_form.h"
#include "tests/play/game_folder.h"
#include "tests/play/menu_keys.h"
#include "tests/play/win32/game_windows.h"
#include "tests/play/win32/input.h"

#include <algorithm>
#include <chrono>

namespace play {

namespace {

// A label's window text holds its text in the lines its table gives it, CR LF between them.
std::string linesShown(const forms::Form& form, const std::string& control,
                       const std::string& text) {
    for (const forms::Control& label : form.controls) {
        if (label.name != control) {
            continue;
        }
        std::string joined;
        for (const std::string_view line : forms::labelLines(label, text)) {
            joined += joined.empty() ? "" : "\r\n";
            joined += line;
        }
        return joined;
    }
    return text;
}

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// How long an expected step may take to come true under Wine: a limit that only a hang reaches.
constexpr auto stepLimit = 60s;
// How long a menu may take to open after its key before Alt and the mnemonic are typed again.
constexpr auto menuLimit = 10s;
constexpr DWORD pollMs = 5;
// How long a window must have stayed put before the player acts on it.
constexpr auto settleTime = 300ms;

const std::string mainCaption(forms::form1.caption);

WORD virtualKey(Key key) {
    switch (key) {
    case Key::space:
        return VK_SPACE;
    case Key::enter:
        return VK_RETURN;
    case Key::escape:
        return VK_ESCAPE;
    }
    return 0;
}

DWORD processOf(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process;
}

// Starts the program from the folder given; the system's error when it started nothing. On a busy
// machine Wine now and then refuses a start with an internal error and runs nothing, so such a
// start is tried again a few times; a program that did start is never started twice.
std::optional<DWORD> startProgram(const std::filesystem::path& program,
                                  const std::filesystem::path& from, PROCESS_INFORMATION& started) {
    std::wstring command = L"\"" + program.wstring() + L"\"";
    DWORD error = 0;
    for (int tries = 5; tries > 0; --tries) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                           from.wstring().c_str(), &startup, &started)) {
            return std::nullopt;
        }
        error = GetLastError();
        started = {};
        if (error != ERROR_INTERNAL_ERROR) {
            break;
        }
        Sleep(1000);
    }
    return error;
}

} // namespace

GamePlayer::GamePlayer(const Scenario& scenario, const Files& files)
    : scenario_(scenario), files_(files), folder_(files.workFolder / scenario.name),
      clock_(files.workFolder / (scenario.name + ".clock")) {}

GamePlayer::~GamePlayer() {
    if (game_.hProcess == nullptr) {
        return;
    }
    if (!hasEnded()) {
        TerminateProcess(game_.hProcess, 255);
        WaitForSingleObject(game_.hProcess, 10000);
    }
    CloseHandle(game_.hThread);
    CloseHandle(game_.hProcess);
    if (secondCopy_.hProcess != nullptr) {
        TerminateProcess(secondCopy_.hProcess, 255);
        CloseHandle(secondCopy_.hThread);
        CloseHandle(secondCopy_.hProcess);
    }
    if (heldDataIni_ != INVALID_HANDLE_VALUE) {
        CloseHandle(heldDataIni_);
    }
}

std::optional<std::string> GamePlayer::play() {
    const std::filesystem::path screenshot = files_.screenshots / (scenario_.name + "-failure.bmp");
    std::filesystem::remove(screenshot);
    prepareFolder();
    if (const auto failure = start()) {
        return scenario_.name + ", the start: " + *failure;
    }
    for (std::size_t i = 0; i < scenario_.steps.size(); ++i) {
        const Step& step = scenario_.steps[i];
        std::optional<std::string> failure;
        if (isAction(step.act)) {
            failure = act(step);
        } else {
            const auto deadline = Clock::now() + stepLimit;
            std::optional<Lack> lack;
            while ((lack = lacks(step)) && !lack->final && Clock::now() < deadline) {
                Sleep(pollMs);
            }
            if (lack) {
                failure = lack->why;
            }
        }
        if (failure) {
            saveScreen(screenshot);
            return scenario_.name + ", step " + std::to_string(i + 1) + " (" + describe(step) +
                   "): " + *failure;
        }
    }
    return std::nullopt;
}

void GamePlayer::prepareFolder() {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    std::filesystem::copy_file(files_.programFolder / "test-clock" / "setsuna.exe",
                               folder_ / "setsuna.exe");
    for (std::string_view picture : duel::pictureFiles) {
        std::filesystem::copy_file(files_.programFolder / picture, folder_ / picture);
    }
    std::filesystem::copy_file(files_.startingDataIni, folder_ / "Data.ini");
    applySetup(folder_, scenario_.setup);
    dataIniBefore_ = readFile(folder_ / "Data.ini");
}

// Started from another folder, the game must find its files beside itself.
std::optional<std::string> GamePlayer::start() {
    // The clock stands far from 0, as the system's steady clock does.
    clock_.set(std::chrono::hours(1));
    SetEnvironmentVariableW(L"SETSUNA_TEST_CLOCK", clock_.file().c_str());
    if (const auto error = startProgram(folder_ / "setsuna.exe", files_.workFolder, game_)) {
        return "setsuna.exe could not be started (error " + std::to_string(*error) + ")";
    }
    return std::nullopt;
}

std::optional<std::string> GamePlayer::act(const Step& step) {
    if (needsTheKeyboard(step.act)) {
        const auto deadline = Clock::now() + stepLimit;
        while (!gameHasTheKeyboard()) {
            if (Clock::now() > deadline) {
                return "the game does not have the keyboard";
            }
            Sleep(pollMs);
        }
    }
    switch (step.act) {
    case Act::keyDown:
        keyDown(virtualKey(step.key));
        return std::nullopt;
    case Act::keyUp:
        keyUp(virtualKey(step.key));
        return std::nullopt;
    case Act::click:
    case Act::mouseDown: {
        const std::optional<POINT> target = placeToClick(step);
        if (!target) {
            return "there is no " + step.control + " to click";
        }
        if (step.act == Act::mouseDown) {
            mouseDownAt(*target);
        } else {
            clickAt(*target);
        }
        return std::nullopt;
    }
    case Act::mouseUp:
        mouseUp();
        return std::nullopt;
    case Act::menu:
        return menu(step.control);
    case Act::waitForSignal:
        return waitForSignal();
    case Act::stall:
        return stall(step.duration);
    case Act::ticksPass:
        clock_.set(clock_.now() + step.duration);
        return std::nullopt;
    case Act::answerBox:
        return answerOpenBox(step.answer);
    case Act::refuseSave:
        return refuseSave(step.text);
    case Act::allowSave:
        CloseHandle(heldDataIni_);
        heldDataIni_ = INVALID_HANDLE_VALUE;
        return std::nullopt;
    case Act::systemEnd:
        return endBySystem();
    case Act::secondStart:
        return startAgain();
    case Act::closeMain:
        if (const HWND main = mainWindow()) {
            PostMessageW(main, WM_SYSCOMMAND, SC_CLOSE, 0);
            return std::nullopt;
        }
        return "the main window is not open";
    default:
        return "this driver cannot " + describe(step);
    }
}

// The centre of the control once its window has come to rest: the window manager may still be
// placing a window that has just opened.
std::optional<POINT> GamePlayer::placeToClick(const Step& step) {
    const forms::Form* form = formCaptioned(step.window);
    const auto deadline = Clock::now() + stepLimit;
    while (Clock::now() < deadline) {
        const HWND window =
            step.window.empty() ? mainWindow() : windowCaptioned(game_.dwProcessId, step.window);
        const HWND control =
            window && form ? controlOf(window, *form, step.control) : HWND{nullptr};
        if (control != nullptr && hasComeToRest(window)) {
            return centreOf(control);
        }
        Sleep(pollMs);
    }
    return std::nullopt;
}

// Whether the window has stayed where it is for a moment, as far as this driver has watched it.
bool GamePlayer::hasComeToRest(HWND window) {
    RECT place;
    GetWindowRect(window, &place);
    auto& [seen, since] = resting_[window];
    if (!EqualRect(&seen, &place)) {
        seen = place;
        since = Clock::now();
    }
    return Clock::now() - since >= settleTime;
}

// Each key comes once the menu it acts on is open, as a player looks before the next key.
std::optional<std::string> GamePlayer::menu(const std::string& entry) {
    const std::vector<MenuKey> keys = menuKeys(entry);
    if (keys.empty()) {
        return "there is no menu entry " + entry;
    }
    if (!openMenuBar(*keys.front().mnemonic)) {
        return "Alt and the menu's mnemonic opened no menu";
    }
    for (std::size_t level = 1; level < keys.size(); ++level) {
        const MenuKey& key = keys[level];
        if (key.mnemonic) {
            keyStroke(static_cast<WORD>(*key.mnemonic));
        } else {
            for (int down = 0; down < key.downs; ++down) {
                keyStroke(VK_DOWN);
            }
            keyStroke(VK_RETURN);
        }
        if (level + 1 < keys.size() && !menusOpen(level + 1, stepLimit)) {
            return "the menu did not open";
        }
    }
    return std::nullopt;
}

// Under Wine, Alt typed while the window manager is still handing the keyboard to the window can
// be dropped when the window takes it over, so the player types Alt and the mnemonic again, a few
// times at most. A mnemonic that never opens the menu still fails.
bool GamePlayer::openMenuBar(char mnemonic) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        altStroke(static_cast<WORD>(mnemonic));
        if (menusOpen(1, menuLimit)) {
            return true;
        }
        for (int escape = 0; escape < 3 && inMenuMode(); ++escape) {
            keyStroke(VK_ESCAPE);
        }
        const auto deadline = Clock::now() + stepLimit;
        while (!gameHasTheKeyboard() && Clock::now() < deadline) {
            Sleep(pollMs);
        }
    }
    return false;
}

// Waits until `count` menus are open, one inside the other.
bool GamePlayer::menusOpen(std::size_t count, std::chrono::milliseconds limit) const {
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline) {
        const std::vector<HWND> windows = windowsOf(game_.dwProcessId);
        if (static_cast<std::size_t>(std::count_if(windows.begin(), windows.end(), [](HWND w) {
                return classOf(w) == "#32768";
            })) == count) {
            return true;
        }
        Sleep(pollMs);
    }
    return false;
}

bool GamePlayer::inMenuMode() const {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    return GetGUIThreadInfo(game_.dwThreadId, &thread) && (thread.flags & GUI_INMENUMODE) != 0;
}

// The game's clock stands still until the driver moves it: to half a tick past the instant the
// game says the round's signal falls due, so the strike never lands on a tick's instant. A press
// then comes within the enemy's time however long this driver or the game takes to act, as a
// player's quick press would. After a stall the signal may be on show already.
std::optional<std::string> GamePlayer::waitForSignal() {
    const auto deadline = Clock::now() + stepLimit;
    std::optional<duel::Instant> due;
    while (!(due = clock_.signalDue()) || *due <= clock_.now()) {
        if (signalShown()) {
            return std::nullopt;
        }
        if (Clock::now() > deadline) {
            return "the game named no instant for a signal still to come";
        }
        Sleep(pollMs);
    }
    clock_.set(*due + duel::tickPeriod / 2);
    while (Clock::now() < deadline) {
        if (signalShown()) {
            return std::nullopt;
        }
        Sleep(pollMs);
    }
    return "no signal picture within " + std::to_string(stepLimit.count()) +
           " s of moving the clock to it";
}

bool GamePlayer::signalShown() {
    const std::optional<Pixels> shown = pictureShown();
    return shown && (*shown == pictureOf("syoubu.BMP") || *shown == pictureOf("kimari.BMP"));
}

// The machine is busy: once the game has taken the start before it (it names the signal still to
// come), the game's window thread stands still for the stall's length while its clock moves on as
// far, so the game handles its next wake-up and its next input late, as after a real stall. Its
// wake timer's thread runs on and posts its wake-ups to the stopped window, as a busy system lets
// it. (Stopping the timer's thread as well left the round without its wake-up under Wine.)
std::optional<std::string> GamePlayer::stall(std::chrono::milliseconds duration) {
    const auto deadline = Clock::now() + stepLimit;
    std::optional<duel::Instant> due;
    while (!(due = clock_.signalDue()) || *due <= clock_.now()) {
        if (Clock::now() > deadline) {
            return "the game named no signal still to come, for a stall in its round";
        }
        Sleep(pollMs);
    }
    SuspendThread(game_.hThread);
    clock_.set(clock_.now() + duration);
    Sleep(static_cast<DWORD>(duration.count()));
    ResumeThread(game_.hThread);
    return std::nullopt;
}

std::optional<std::string> GamePlayer::answerOpenBox(std::int16_t answer) {
    // A click before the window manager has placed and activated the box can miss it.
    const auto deadline = Clock::now() + stepLimit;
    while (!hasComeToRest(answered_) || GetForegroundWindow() != answered_) {
        if (Clock::now() > deadline) {
            return "the box left open did not come to rest in front";
        }
        Sleep(pollMs);
    }
    const auto buttons = boxButtons(answered_);
    const auto clicked = std::find_if(buttons.begin(), buttons.end(),
                                      [&](const auto& button) { return button.first == answer; });
    if (clicked == buttons.end()) {
        return "the box left open has no button for the answer";
    }
    clickAt(centreOf(clicked->second));
    return std::nullopt;
}

std::optional<std::string> GamePlayer::refuseSave(const std::string& refusal) {
    if (refusal != dataIniInUse) {
        return "this driver cannot make the save fail so";
    }
    heldDataIni_ = CreateFileW((folder_ / "Data.ini").c_str(), GENERIC_READ, 0, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (heldDataIni_ == INVALID_HANDLE_VALUE) {
        return "Data.ini could not be held open (error " + std::to_string(GetLastError()) + ")";
    }
    return std::nullopt;
}

// The query may end the game by itself (a step in progress is finished at once); else the end
// of the session closes it.
std::optional<std::string> GamePlayer::endBySystem() {
    const HWND main = mainWindow();
    if (main == nullptr) {
        return "the main window is not open";
    }
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(main, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG,
                        static_cast<UINT>(std::chrono::milliseconds(stepLimit).count()), &answer);
    if (!hasEnded()) {
        SendMessageTimeoutW(main, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG,
                            static_cast<UINT>(std::chrono::milliseconds(stepLimit).count()),
                            &answer);
    }
    return std::nullopt;
}

std::optional<std::string> GamePlayer::startAgain() {
    const HWND main = mainWindow();
    if (main == nullptr) {
        return "the main window is not open";
    }
    ShowWindow(main, SW_MINIMIZE);
    const auto deadline = Clock::now() + stepLimit;
    while (!IsIconic(main) || GetForegroundWindow() == main) {
        if (Clock::now() > deadline) {
            return "the main window could not be minimized";
        }
        Sleep(pollMs);
    }
    if (const auto error = startProgram(folder_ / "setsuna.exe", files_.workFolder, secondCopy_)) {
        return "the second start failed (error " + std::to_string(*error) + ")";
    }
    return std::nullopt;
}

// The second start has ended of itself, and the game's window is back in front.
std::optional<GamePlayer::Lack> GamePlayer::foremostLacks() {
    if (secondCopy_.hProcess != nullptr) {
        if (WaitForSingleObject(secondCopy_.hProcess, 0) != WAIT_OBJECT_0) {
            return Lack{"the second start is still running"};
        }
        DWORD code = 0;
        GetExitCodeProcess(secondCopy_.hProcess, &code);
        if (code != 0) {
            return Lack{"the second start ended with exit code " + std::to_string(code), true};
        }
    }
    const HWND main = mainWindow();
    if (main == nullptr || IsIconic(main) || GetForegroundWindow() != main) {
        return Lack{"the main window is not in front"};
    }
    return std::nullopt;
}

// As a window manager gives it, the game's window on top takes the keyboard; a key counts once
// that window and a control in it have held the keyboard for a moment. A key typed while the
// window manager still moves the keyboard to a window loses its Alt under Wine.
bool GamePlayer::gameHasTheKeyboard() {
    const HWND foreground = GetForegroundWindow();
    if (foreground == nullptr || processOf(foreground) != game_.dwProcessId) {
        const std::vector<HWND> windows = windowsOf(game_.dwProcessId);
        if (!windows.empty()) {
            SetForegroundWindow(windows.front());
        }
        return false;
    }
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(foreground, nullptr), &thread) ||
        thread.hwndActive != foreground || thread.hwndFocus == nullptr) {
        return false;
    }
    const std::pair<HWND, HWND> keyboard{foreground, thread.hwndFocus};
    if (keyboard != keyboard_) {
        keyboard_ = keyboard;
        keyboardSince_ = Clock::now();
    }
    return Clock::now() - keyboardSince_ >= settleTime;
}

std::optional<GamePlayer::Lack> GamePlayer::lacks(const Step& step) {
    switch (step.act) {
    case Act::box:
        return boxLacks(step);
    case Act::picture:
        return pictureLacks(step.text);
    case Act::label: {
        const HWND window =
            step.window.empty() ? mainWindow() : windowCaptioned(game_.dwProcessId, step.window);
        const forms::Form* form = formCaptioned(step.window);
        if (window == nullptr || form == nullptr) {
            return Lack{"no window " + (step.window.empty() ? mainCaption : step.window) +
                        " is open"};
        }
        const HWND label = controlOf(window, *form, step.control);
        if (label == nullptr) {
            return Lack{"there is no " + step.control + " at its place"};
        }
        const std::string shown = captionOf(label);
        if (shown != linesShown(*form, step.control, step.text)) {
            return Lack{step.control + " shows \"" + shown + "\""};
        }
        return std::nullopt;
    }
    case Act::focus: {
        const HWND main = mainWindow();
        if (main == nullptr) {
            return Lack{"the main window is not open"};
        }
        GUITHREADINFO thread{};
        thread.cbSize = sizeof thread;
        GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &thread);
        if (thread.hwndFocus == nullptr ||
            thread.hwndFocus != controlOf(main, forms::form1, step.control)) {
            return Lack{"the keyboard is on " + (thread.hwndFocus
                                                     ? "\"" + captionOf(thread.hwndFocus) + "\""
                                                     : std::string("nothing"))};
        }
        return std::nullopt;
    }
    case Act::enabled: {
        const HWND main = mainWindow();
        const HWND button = main ? controlOf(main, forms::form1, step.control) : HWND{nullptr};
        if (button == nullptr) {
            return Lack{"there is no " + step.control};
        }
        if ((IsWindowEnabled(button) != FALSE) != step.on) {
            return Lack{step.control + (step.on ? " is disabled" : " is enabled")};
        }
        return std::nullopt;
    }
    case Act::window:
        if ((windowCaptioned(game_.dwProcessId, step.window) != nullptr) != step.on) {
            return Lack{"the window " + step.window + (step.on ? " is not open" : " is open")};
        }
        return std::nullopt;
    case Act::rows:
        return rowsLack(step);
    case Act::dataIni:
    case Act::dataIniUnchanged:
        // Read while the game could still save, the file would be held open against the save's
        // replacement of it.
        if (mainWindow() != nullptr) {
            return Lack{"the main window is still open"};
        }
        if (const auto mismatch =
                dataIniMismatch(step, readFile(folder_ / "Data.ini"), dataIniBefore_)) {
            return Lack{*mismatch};
        }
        return std::nullopt;
    case Act::foremost:
        return foremostLacks();
    case Act::ended: {
        if (!hasEnded()) {
            return Lack{"the game is still running"};
        }
        DWORD code = 0;
        GetExitCodeProcess(game_.hProcess, &code);
        if (static_cast<int>(code) != step.exitCode) {
            return Lack{"the game ended with exit code " + std::to_string(code), true};
        }
        return std::nullopt;
    }
    default:
        return Lack{"this driver cannot check " + describe(step), true};
    }
}

std::optional<GamePlayer::Lack> GamePlayer::boxLacks(const Step& step) {
    const HWND box = boxOf(game_.dwProcessId);
    if (box == nullptr || box == answered_) {
        return Lack{"no box is up"};
    }
    const auto buttons = boxButtons(box);
    Step seen = step;
    seen.title = captionOf(box);
    seen.text = boxText(box);
    seen.buttons.clear();
    for (const auto& [answer, button] : buttons) {
        seen.buttons.push_back(static_cast<std::int16_t>(answer));
    }
    if (seen.title != step.title || seen.text != step.text || seen.buttons != step.buttons) {
        // A box is laid out just after it shows: look again before calling it wrong.
        Sleep(100);
        if (boxText(box) == seen.text && boxButtons(box).size() == buttons.size()) {
            return Lack{"the box up is " + describe(seen), true};
        }
        return Lack{"the box is still being laid out"};
    }
    if (step.answer == 0 && !step.byKey) {
        answered_ = box;
        return std::nullopt;
    }
    if (step.byKey) {
        if (GetForegroundWindow() != box) {
            return Lack{"the box does not have the keyboard"};
        }
        answered_ = box;
        keyStroke(virtualKey(step.key));
        return std::nullopt;
    }
    const auto clicked = std::find_if(buttons.begin(), buttons.end(), [&](const auto& button) {
        return button.first == step.answer;
    });
    if (clicked == buttons.end()) {
        return Lack{"the box has no button for the answer", true};
    }
    // A click before the window manager has placed and activated the box can miss it.
    if (!hasComeToRest(box) || GetForegroundWindow() != box) {
        return Lack{"the box is still being placed"};
    }
    answered_ = box;
    clickAt(centreOf(clicked->second));
    return std::nullopt;
}

std::optional<GamePlayer::Lack> GamePlayer::pictureLacks(const std::string& file) {
    const std::optional<Pixels> found = pictureShown();
    if (!found) {
        return Lack{"the main window is not open, or its picture is still covered"};
    }
    const Pixels& shown = *found;
    if (shown == pictureOf(file)) {
        return std::nullopt;
    }
    std::string seen = shown == pictureOf("") ? "the built-in picture" : "another picture";
    for (std::string_view name : duel::pictureFiles) {
        if (shown == pictureOf(std::string(name))) {
            seen = std::string(name);
        }
    }
    return Lack{"the window shows " + seen};
}

// Each value label must sit on its caption's line, to the caption's right.
std::optional<GamePlayer::Lack> GamePlayer::rowsLack(const Step& step) {
    const HWND window = windowCaptioned(game_.dwProcessId, "いろいろデータ");
    if (window == nullptr) {
        return Lack{"the statistics window is not open"};
    }
    const std::vector<Label> labels = labelsOf(window);
    std::string wrong;
    for (const auto& [caption, value] : step.pairs) {
        const auto captionLabel = std::find_if(labels.begin(), labels.end(),
                                               [&](const Label& l) { return l.text == caption; });
        if (captionLabel == labels.end()) {
            wrong += " no row " + caption + ";";
            continue;
        }
        const RECT row = captionLabel->place;
        const auto valueLabel = std::find_if(labels.begin(), labels.end(), [&](const Label& l) {
            return l.place.top == row.top && l.place.left >= row.right;
        });
        const std::string shown = valueLabel == labels.end() ? "nothing" : valueLabel->text;
        if (shown != value) {
            wrong += " " + caption + " " + shown + ";";
        }
    }
    if (wrong.empty()) {
        return std::nullopt;
    }
    return Lack{"the rows show" + wrong};
}

HWND GamePlayer::mainWindow() const {
    return windowCaptioned(game_.dwProcessId, mainCaption);
}

// The picture area on the screen: the table's place inside the main window's client area, as
// large as the picture files.
std::optional<RECT> GamePlayer::pictureArea() const {
    const HWND main = mainWindow();
    if (main == nullptr) {
        return std::nullopt;
    }
    const auto picture =
        std::find_if(std::begin(forms::form1Controls), std::end(forms::form1Controls),
                     [](const forms::Control& c) { return c.kind == forms::Kind::picture; });
    const forms::Twips& place = picture->place;
    POINT corner{forms::pixels(place.left), forms::pixels(place.top)};
    ClientToScreen(main, &corner);
    const int side = forms::pixels(place.width);
    return RECT{corner.x, corner.y, corner.x + side, corner.y + side};
}

// The pixels the picture area shows; none while the main window is not open or another of the
// game's windows covers the area. Such a window (the version information opens over the main
// window) is moved beside the main window first, as a player drags it aside to look.
std::optional<Pixels> GamePlayer::pictureShown() {
    const auto area = pictureArea();
    if (!area) {
        return std::nullopt;
    }
    RECT main;
    GetWindowRect(mainWindow(), &main);
    bool covered = false;
    for (const HWND window : windowsOf(game_.dwProcessId)) {
        RECT place;
        RECT overlap;
        if (window != mainWindow() && classOf(window) != "#32768" &&
            GetWindowRect(window, &place) && IntersectRect(&overlap, &place, &*area)) {
            SetWindowPos(window, nullptr, main.right + 8, place.top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            covered = true;
        }
    }
    if (covered) {
        return std::nullopt;
    }
    return pixelsOnScreen(*area);
}

// A picture file's pixels, read once; the built-in picture for an empty name.
const Pixels& GamePlayer::pictureOf(const std::string& file) {
    auto found = pictures_.find(file);
    if (found == pictures_.end()) {
        const std::filesystem::path path =
            file.empty() ? files_.builtInPicture : files_.programFolder / file;
        found = pictures_.emplace(file, pixelsOfFile(path)).first;
    }
    return found->second;
}

bool GamePlayer::hasEnded() const {
    return WaitForSingleObject(game_.hProcess, 0) == WAIT_OBJECT_0;
}

} // namespace play
