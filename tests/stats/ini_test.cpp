#include "stats/ini.h"
#include "tests/stats/temp_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <string>

namespace stats {
namespace {

TEST(ini, program_folder_ends_with_one_separator) {
    const struct {
        std::string dir;
        std::string folder;
    } cases[] = {
#ifdef Q_OS_WIN
        {"C:\\Games\\setsuna", "C:\\Games\\setsuna\\"},
        {"C:\\Games\\setsuna\\", "C:\\Games\\setsuna\\"},
        {"C:\\", "C:\\"},
#else
        {"/opt/setsuna", "/opt/setsuna/"},
        {"/opt/setsuna/", "/opt/setsuna/"},
        {"/", "/"},
#endif
    };
    for (const auto& c : cases)
        EXPECT_EQ(programFolder(c.dir), c.folder) << c.dir;
}

TEST(ini, basyo_is_the_program_folder) {
    int argc = 1;
    char name[] = "stats_tests";
    char* argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    const QString folder = QString::fromStdString(basyo());
    EXPECT_TRUE(folder.endsWith(QDir::separator())) << basyo();
    EXPECT_TRUE(QFileInfo::exists(folder + QFileInfo(app.applicationFilePath()).fileName()))
        << basyo() << " does not hold the program";
}

TEST(ini, reads_and_writes_data_ini_in_the_folder) {
    const testing::TempFolder temp;
    const std::string folder = programFolder(temp.path(""));
    EXPECT_EQ(iniyomi(folder, "Data", "saikouti"), "");
    ASSERT_TRUE(inikaki(folder, "Data", {{"saikouti", "12"}, {"asondakazu", "3"}}));
    EXPECT_EQ(iniyomi(folder, "Data", "saikouti"), "12");
    EXPECT_EQ(temp.read(dataFileName), "[Data]\r\nsaikouti=12\r\nasondakazu=3\r\n");
}

} // namespace
} // namespace stats
