#pragma once

#include "duel/round_clock.h"

#include <functional>
#include <windows.h>

namespace win32 {

// Enter on a focused button acts as Space does: the button goes down with the key and clicks
// when the key comes up. Only the button that has the focus answers.
void answerEnterAsSpace(HWND button);

// Calls pressed with the instant the button went down, by the mouse or by Space or Enter (a key
// held down does not repeat it), instead of waiting for the release that clicks it: a click's
// release comes some 100 ms later, which would be added to every reaction.
void actOnPressDown(HWND button, std::function<void(duel::Instant)> pressed);

} // namespace win32
