/*
 * Feeds keyboard and mouse events into the system's input queue, one at a time with a pause after
 * each. Strokes and clicks are built from separate down and up events, and a key or button put
 * down stays down until its up event is sent.
 */
#include "tests/play/win32/input.h"

namespace play {

namespace {

void send(INPUT input) {
    SendInput(1, &input, sizeof input);
    // The game's thread takes each event before the next: a menu opened by one key is open for
    // the key after it.
    Sleep(30);
}

INPUT keyInput(WORD key, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = flags;
    return input;
}

INPUT mouseInput(DWORD flags, POINT screen = {}) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute positions run from 0 to 65535 across the primary screen. At a width of 1920, x =
    // 1919 gives 65535 and x = 960 gives 32784.
    input.mi.dx = screen.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = screen.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = flags;
    return input;
}

} // namespace

void keyDown(WORD key) {
    send(keyInput(key, 0));
}

void keyUp(WORD key) {
    send(keyInput(key, KEYEVENTF_KEYUP));
}

void keyStroke(WORD key) {
    keyDown(key);
    keyUp(key);
}

void altStroke(WORD key) {
    keyDown(VK_MENU);
    keyStroke(key);
    keyUp(VK_MENU);
}

void mouseDownAt(POINT screen) {
    send(mouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, screen));
    // Without the move flag the coordinates are ignored, so the press lands where the preceding
    // move left the pointer.
    send(mouseInput(MOUSEEVENTF_LEFTDOWN));
}

void mouseUp() {
    send(mouseInput(MOUSEEVENTF_LEFTUP));
}

void clickAt(POINT screen) {
    mouseDownAt(screen);
    mouseUp();
}

POINT centreOf(HWND window) {
    RECT place;
    GetWindowRect(window, &place);
    return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

} // namespace play
