#pragma once

#include "duel/statistics.h"
#include "ui/lock_file.h"

#include <QLocalServer>
#include <QWidget>
#include <string>

namespace ui {

// One copy of the game per game folder: two copies on one Data.ini would each save their own
// statistics over the other's. The claim is a lock file in the game folder (in a folder private
// to the user, keyed by the game folder, where the game folder takes none), which the kernel
// lets go of when its copy ends, however it ends. A start that finds the lock held asks the copy
// that holds it, through a socket in the private folder named after the lock file it holds; a
// copy that does not answer within a short time (stopped, hung, another user's or on another
// machine) is no game this start can bring forward, so the start takes the lock over. Of the
// starts that take over one copy, one wins and the others ask the winner. The copy taken over
// learns of it at its save. Where no lock can be taken at all, the game is played without the
// guard rather than refused.
class SingleCopy {
  public:
    // folder: the program folder, in the file system's own bytes, with its trailing separator.
    explicit SingleCopy(const std::string& folder);
    ~SingleCopy();
    SingleCopy(const SingleCopy&) = delete;
    SingleCopy& operator=(const SingleCopy&) = delete;

    // False when the copy that runs this folder's game answered: it brings its window forward,
    // and this start ends.
    bool mayRun() const { return !answered_; }
    // For the copy that runs, which listens from its claim on: later starts get their answer
    // once its events run, and `window` is brought forward for them once it is on show.
    void answerLaterCopies(QWidget& window);
    // Once the main window has saved for the last time, a new copy may run on the folder even
    // while a window opened from the menu keeps this one alive. The program's ends at once
    // (std::quick_exit: "終了(&Q)", the fatal reports, the system's end) release it too.
    void release();
    // At the save: whether another start took the lock over meanwhile, and if so whether that
    // copy still plays (it keeps the lock) or has ended (this copy takes the lock back).
    duel::SaveTurn saveTurn();

  private:
    enum class Claim { held, answered, unusable };
    Claim claim(const std::string& place);
    void listen();
    std::string socketFor(const LockIdentity& lock) const;

    std::string sockets_; // the private folder and the game folder's key; empty without one
    std::string place_;
    LockFile lock_;
    bool answered_ = false;
    bool takenOver_ = false;
    QLocalServer server_;
};

} // namespace ui
