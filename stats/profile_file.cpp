#include "stats/profile_file.h"

#include "stats/profile_text.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

namespace stats {

namespace {

QString qtPath(const std::string& path) {
    return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

// A missing file is an empty one; nullopt means it is there but could not be read.
std::optional<std::string> readBytes(const std::string& path) {
    QFile file(qtPath(path));
    if (!file.exists())
        return std::string();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes.toStdString();
}

bool saveBytes(const std::string& path, const std::string& bytes) {
    QSaveFile file(qtPath(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size)
        return false;
    return file.commit();
}

} // namespace

std::string readProfileString(const std::string& path, std::string_view section,
                              std::string_view key) {
    return findProfileValue(readBytes(path).value_or(std::string()), section, key);
}

bool writeProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value) {
    return writeProfileStrings(path, section, {{key, std::string(value)}});
}

bool writeProfileStrings(const std::string& path, std::string_view section,
                         const std::vector<ProfileEntry>& entries) {
    // A file we could not read must not be replaced by one built from nothing.
    const std::optional<std::string> old = readBytes(path);
    if (!old || !canRewriteProfile(*old))
        return false;
    std::string bytes = *old;
    for (const ProfileEntry& entry : entries)
        bytes = withProfileValue(bytes, section, entry.key, entry.value);
    return saveBytes(path, bytes);
}

} // namespace stats
