#pragma once

#include "forms/form.h"

#include <map>
#include <memory>
#include <vector>
#include <windows.h>

namespace win32 {

class SecondaryWindow;

// The windows opened from the main window's menu, each as its table says: one beside the main
// window runs beside it, a second choice brings the open one forward unchanged, and it stays
// open after the main window has closed; one that blocks the others (the story) blocks every
// other window of the program until it closes.
class InformationWindows {
  public:
    InformationWindows();
    ~InformationWindows();
    InformationWindows(const InformationWindows&) = delete;
    InformationWindows& operator=(const InformationWindows&) = delete;

    // The statistics window, its controls filled with these texts.
    void showStatistics(const std::vector<forms::ControlText>& texts);
    // An information window; one that blocks the others returns only once it has closed.
    void show(forms::Information window);
    // Asks the blocking window to close, if one is open; its show returns once the message loop
    // has run.
    void closeBlocking();

  private:
    // Opens the window that form makes (filled by fill) as its table says, or brings the open
    // one forward.
    template <class Fill> void open(const forms::Form& form, Fill fill);
    template <class Fill> void showUntilClosed(const forms::Form& form, Fill fill);

    std::map<forms::FormId, std::unique_ptr<SecondaryWindow>> open_;
    HWND blocking_ = nullptr;
};

} // namespace win32
