#pragma once

#include <vector>
#include <windows.h>

namespace win32 {

// While it lives, every window of the program but `keep` is disabled, so that keep (or a box
// it owns) is the only one that takes input. Only the windows it disabled are enabled again.
class OtherWindowsDisabled {
  public:
    explicit OtherWindowsDisabled(HWND keep);
    ~OtherWindowsDisabled();
    OtherWindowsDisabled(const OtherWindowsDisabled&) = delete;
    OtherWindowsDisabled& operator=(const OtherWindowsDisabled&) = delete;

  private:
    std::vector<HWND> disabled_;
};

} // namespace win32
