#pragma once

#include "ui/lock_file.h"

#include <QLocalServer>
#include <QString>
#include <QWidget>
#include <string>

namespace ui {

// One copy of the game per game folder: two copies on one Data.ini would each save their own
// statistics over the other's. The claim is a lock file in the game folder (in the temporary
// folder, keyed by the game folder, where the game folder takes none), which the kernel lets go
// of when its copy ends, however it ends. A start that finds the lock held asks the copy that
// holds it; a copy that does not answer within a short time (stopped, hung, another user's or on
// another machine) is no game this start can bring forward, so the start takes the lock over.
// Where no lock can be taken at all, the game is played without the guard rather than refused.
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
    // For the copy that runs, from before its start-up on: later starts get their answer at
    // once, and `window` is brought forward for them once it is on show.
    void answerLaterCopies(QWidget& window);
    // Once the main window has saved for the last time, a new copy may run on the folder even
    // while a window opened from the menu keeps this one alive. The program's ends at once
    // (std::quick_exit: "終了(&Q)", the fatal reports, the system's end) release it too.
    void release();

  private:
    bool claim(const std::string& place);

    QString name_;
    LockFile lock_;
    bool answered_ = false;
    QLocalServer server_;
};

} // namespace ui
