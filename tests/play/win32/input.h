#pragma once

#include <windows.h>

namespace play {

// A player's keyboard and mouse, through the system's input queue: keys go to the window that has
// the keyboard, clicks to the window under the pointer.
void keyDown(WORD key);
void keyUp(WORD key);
void keyStroke(WORD key);
// Alt held over a stroke of `key`.
void altStroke(WORD key);
void mouseDownAt(POINT screen);
void mouseUp();
void clickAt(POINT screen);
// The centre of a window on the screen.
POINT centreOf(HWND window);

} // namespace play
