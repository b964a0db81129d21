/*
 * Builds a throwaway program folder through Qt's file classes, with the pictures from the build
 * and Data.ini from the sources. QTemporaryDir owns the folder and removes it with the object.
 */
#include "tests/ui/game_folder.h"

#include <QFile>

namespace testing_support {

GameFolder::GameFolder() {
    for (const char* picture :
         {"hajime.BMP", "syoubu.BMP", "kati.BMP", "make.BMP", "tobu.BMP", "kimari.BMP"}) {
        QFile::copy(QStringLiteral(SETSUNA_PROGRAM_DIR "/") + picture, file(picture));
    }
    QFile::copy(QStringLiteral(SETSUNA_SOURCE_DIR "/assets/Data.ini"), file("Data.ini"));
    // A copy takes over the source's permissions, and the game must be able to save here.
    QFile(file("Data.ini")).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

std::string GameFolder::path() const {
    return dir_.path().toStdString() + "/";
}

void GameFolder::remove(const QString& name) const {
    QFile::remove(file(name));
}

void GameFolder::write(const QString& name, const QByteArray& bytes) const {
    QFile out(file(name));
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    out.write(bytes);
}

QByteArray GameFolder::read(const QString& name) const {
    QFile in(file(name));
    // A file that cannot be opened reads as empty.
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

} // namespace testing_support
