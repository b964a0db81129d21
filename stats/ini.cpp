#include "stats/ini.h"

#include "stats/profile_file.h"

#include <QCoreApplication>
#include <QDir>

namespace stats {

namespace {

#ifdef Q_OS_WIN
constexpr char nativeSeparator = '\\';
constexpr std::string_view separators = "\\/";
#else
constexpr char nativeSeparator = '/';
constexpr std::string_view separators = "/";
#endif

std::string dataFilePath(const std::string& folder) {
    return folder + std::string(dataFileName);
}

} // namespace

std::string programFolder(std::string dir) {
    if (dir.empty() || separators.find(dir.back()) == std::string_view::npos)
        dir += nativeSeparator;
    return dir;
}

std::string basyo() {
    return programFolder(
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString());
}

std::string iniyomi(const std::string& folder, std::string_view section, std::string_view key) {
    return readProfileString(dataFilePath(folder), section, key);
}

bool inikaki(const std::string& folder, std::string_view section,
             const std::vector<ProfileEntry>& values) {
    return writeProfileStrings(dataFilePath(folder), section, values);
}

} // namespace stats
