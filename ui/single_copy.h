#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <QWidget>
#include <memory>

namespace ui {

// One copy of the game per game folder: two copies on one Data.ini would each save their own
// statistics over the other's. The lock is a QLockFile in the game folder (in the temporary
// folder, keyed by the game folder, where the game folder takes no new file); a lock left by a
// copy that crashed is stale once its process is gone and is taken over.
class SingleCopy {
  public:
    // folder: the program folder.
    explicit SingleCopy(const QString& folder);

    // True when this copy holds the lock and may run the game.
    bool holdsLock() const { return held_; }
    // For the copy that runs: a later copy's start brings `window` forward.
    void answerLaterCopies(QWidget& window);
    // For a later copy: asks the running copy to bring its window forward.
    void callRunningCopy() const;
    // Once the main window has saved for the last time, a new copy may run on the folder even
    // while a window opened from the menu keeps this one alive.
    void release();

  private:
    QString name_;
    std::unique_ptr<QLockFile> lock_;
    bool held_ = false;
    QLocalServer server_;
};

} // namespace ui
