/*
 * Builds a folder the game can run from, which QTemporaryDir deletes again with the object. Each
 * file goes through copy(), which throws on failure, so a constructed object has its complete set.
 */
#include "bench/program_folder.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace bench {

namespace {

constexpr const char* pictures[] = {"hajime.BMP", "syoubu.BMP", "kati.BMP",
                                    "make.BMP",   "tobu.BMP",   "kimari.BMP"};

} // namespace

ProgramFolder::ProgramFolder() {
    if (!dir_.isValid()) {
        throw std::runtime_error("cannot make a temporary folder: " +
                                 dir_.errorString().toStdString());
    }
    for (const char* picture : pictures) {
        copy(QStringLiteral(SETSUNA_PROGRAM_DIR "/") + picture, dir_.filePath(picture));
    }
    copy(QStringLiteral(SETSUNA_SOURCE_DIR "/assets/Data.ini"), dir_.filePath("Data.ini"));
    // QFile::copy carries the source's permissions over, so a read-only source tree would
    // otherwise yield a Data.ini that cannot be written.
    QFile(dir_.filePath("Data.ini"))
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QString ProgramFolder::place(const QString& file) const {
    const QString target = dir_.filePath(QFileInfo(file).fileName());
    copy(file, target);
    return target;
}

void ProgramFolder::copy(const QString& from, const QString& to) const {
    // QFile::copy does not overwrite, so placing two files of the same name throws as well.
    if (!QFile::copy(from, to)) {
        throw std::runtime_error("cannot copy " + from.toStdString() + " (build the game first)");
    }
}

} // namespace bench
