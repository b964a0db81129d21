#pragma once

#include "forms/form.h"
#include "web/page.h"

namespace web {

// Draws a window's table into the page: its frame and caption, and every control at its place
// with its text, font, colour and content. Gives the window's handle; the window is not shown
// yet.
int renderForm(const forms::Form& form);

// The built-in picture, which the module carries inside it.
inline constexpr const char* builtInPicturePath = "/art/builtin.bmp";

} // namespace web
