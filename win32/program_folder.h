#pragma once

#include <string>

namespace win32 {

// The folder that holds the running program (UTF-8), ending with '\'.
std::string programFolder();

} // namespace win32
