#pragma once

#include <string>
#include <windows.h>

namespace win32 {

// One game at a time on a game folder's Data.ini: a second copy started from the same folder
// finds the first one's main window instead of running a game of its own. The claim is a named
// mutex, which the system lets go of when the copy holding it ends, however it ends.
class SingleCopy {
  public:
    explicit SingleCopy(const std::string& programFolder);
    ~SingleCopy();
    SingleCopy(const SingleCopy&) = delete;
    SingleCopy& operator=(const SingleCopy&) = delete;

    // False when another copy already runs a game on this folder.
    bool mayRun() const { return claimed_; }
    // The main window's class: it carries the folder, so that a second copy finds this
    // folder's window and not one of a copy started elsewhere.
    const std::wstring& windowClass() const { return windowClass_; }
    // Brings the running copy's main window forward, if it shows one, and gives the keyboard to
    // it or to the box or story window open over it.
    void bringRunningCopyForward(const std::wstring& caption) const;
    // Once the main window has saved and closed, another copy may start a game.
    void release();

  private:
    std::wstring windowClass_;
    HANDLE mutex_ = nullptr;
    bool claimed_ = false;
};

} // namespace win32
