/*
 * Gives a test a QTemporaryDir of its own and reads and writes whole files in it as bytes, with
 * names resolved through path().
 */
#pragma once

// A fresh temporary folder for one test, removed with everything in it afterwards.

#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace stats::testing {

class TempFolder {
  public:
    std::string path(std::string_view name) const {
        return QDir(dir_.path())
            .filePath(QString::fromUtf8(name.data(), name.size()))
            .toStdString();
    }

    void write(std::string_view name, std::string_view bytes) const {
        // Binary mode keeps line ends as given on Windows too.
        std::ofstream(path(name), std::ios::binary).write(bytes.data(), bytes.size());
    }

    // A file that can't be opened reads as empty.
    std::string read(std::string_view name) const {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

  private:
    QTemporaryDir dir_;
};

} // namespace stats::testing
