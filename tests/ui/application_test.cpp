/*
 * Checks that the reported program folder ends with a separator, so a file name can be appended
 * directly, and that it holds the running test program.
 */
#include "ui/application.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(application, program_folder_is_the_folder_that_holds_the_program) {
    const QString folder = QString::fromStdString(ui::programFolder());
    EXPECT_TRUE(folder.endsWith(QDir::separator())) << ui::programFolder();
    EXPECT_TRUE(
        QFileInfo::exists(folder + QFileInfo(QCoreApplication::applicationFilePath()).fileName()))
        << ui::programFolder() << " does not hold the program";
}

} // namespace
