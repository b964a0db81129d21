#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <string>

namespace testing_support {

// A fresh program folder with the game's six pictures and a starting Data.ini.
class GameFolder {
  public:
    GameFolder();
    std::string path() const; // with a trailing separator, as the program folder is given
    QString file(const QString& name) const { return dir_.filePath(name); }
    void remove(const QString& name) const;
    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;

  private:
    QTemporaryDir dir_;
};

} // namespace testing_support
