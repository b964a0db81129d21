#pragma once

#include "duel/statistics.h"

#include <string>
#include <windows.h>

namespace win32 {

// One game at a time on a game folder's Data.ini: two copies on one Data.ini would each save
// their own statistics over the other's. The copies of a folder share a small named record of
// the copy that runs the game, which counts only while that process lives, however it ends.
//
// A start that finds the game running asks that copy to come forward and ends. A copy that does
// not answer within 3 seconds (stopped, or hung: it would keep any lock it holds) is no game the
// start can bring forward, so the start takes the game over, in one exchange that only one start
// can win. The copy taken over learns it from the record at its save, which fails, saying so,
// while the taker plays, and once the taker has ended adds this session to what it stored.
class SingleCopy {
  public:
    // Claims the folder's game, or brings the copy that runs it forward, or takes it over.
    explicit SingleCopy(const std::string& programFolder);
    ~SingleCopy();
    SingleCopy(const SingleCopy&) = delete;
    SingleCopy& operator=(const SingleCopy&) = delete;

    // False when another copy runs the game on this folder: this start ends.
    bool mayRun() const { return runs_; }
    // The main window's class: it carries the folder, so that a later start finds this
    // folder's window and not one of a copy started elsewhere.
    const std::wstring& windowClass() const { return windowClass_; }
    // Sent by a later start to the main window, which answers it with comeForward.
    static constexpr UINT comeForwardMessage = WM_APP + 2;
    // Brings the main window forward with the keyboard, or the box or story window open over it.
    static void comeForward(HWND mainWindow);
    // Once the main window has saved and closed, another copy may start a game.
    void release();
    // At the save: whether a later start took the game over meanwhile, and if so whether that
    // copy still plays (the record names it) or has ended (this copy takes the record back).
    duel::SaveTurn saveTurn();

  private:
    void claimOrAsk();
    bool takeFrom(LONG64 running);

    std::wstring windowClass_;
    HANDLE record_ = nullptr;
    volatile LONG64* runningCopy_ = nullptr;
    LONG64 self_ = 0;
    bool runs_ = true;
    bool takenOver_ = false;
};

} // namespace win32
