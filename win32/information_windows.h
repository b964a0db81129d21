#pragma once

#include "forms/form.h"

#include <map>
#include <memory>
#include <vector>
#include <windows.h>

namespace win32 {

class SecondaryWindow;

// The windows opened from the main window's menu. The statistics window, the note and the
// version information run beside the main window, and a second choice brings the open one
// forward unchanged; they stay open after the main window has closed. The story blocks every
// other window of the program until it closes.
class InformationWindows {
  public:
    InformationWindows();
    ~InformationWindows();
    InformationWindows(const InformationWindows&) = delete;
    InformationWindows& operator=(const InformationWindows&) = delete;

    // The statistics window, its controls filled with these texts.
    void showStatistics(const std::vector<forms::ControlText>& texts);
    // The note or the version information; the story returns only once it has closed.
    void show(forms::Information window);
    // Asks the story to close, if it is open; its show returns once the message loop has run.
    void closeStory();

  private:
    void showStory();
    // Opens the window that form makes (filled by fill), or brings the open one forward.
    template <class Fill> void openOrBringForward(const forms::Form& form, Fill fill);

    std::map<forms::FormId, std::unique_ptr<SecondaryWindow>> open_;
    HWND story_ = nullptr;
};

} // namespace win32
