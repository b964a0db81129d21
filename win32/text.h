#pragma once

#include <string>
#include <string_view>

// The game's texts and paths are UTF-8; Windows takes UTF-16 through its wide functions.
namespace win32 {

std::wstring wide(std::string_view utf8);
std::string utf8(std::wstring_view wide);

} // namespace win32
