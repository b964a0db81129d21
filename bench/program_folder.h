#pragma once

#include <QString>
#include <QTemporaryDir>
#include <string>

namespace bench {

// A fresh temporary program folder: the game's six pictures from the build and the starting
// Data.ini from the sources, so no run of the bench touches a player's statistics. Throws
// std::runtime_error when a file cannot be copied.
class ProgramFolder {
  public:
    ProgramFolder();

    // With a trailing separator, as the game is given its folder.
    std::string path() const { return dir_.path().toStdString() + "/"; }
    // Copies a file (a program to run from here) into the folder; returns its new path.
    QString place(const QString& file) const;

  private:
    void copy(const QString& from, const QString& to) const;

    QTemporaryDir dir_;
};

} // namespace bench
