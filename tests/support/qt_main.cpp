#include <QApplication>
#include <gtest/gtest.h>

// Test programs with real widgets need the application object; the death tests re-run the
// program for each case, so they stay safe with Qt's threads.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    return RUN_ALL_TESTS();
}
