/*
 * Checks that paths come out absolute, with backslashes and the prefix that lifts the Windows
 * length limit.
 */
#include "stats/long_path.h"

#include <gtest/gtest.h>
#include <string>
#include <windows.h>

TEST(long_path, a_path_is_given_in_its_extended_length_form) {
    // 3 + 300 + 9 = 312 characters, more than the 260 of MAX_PATH, so a fixed buffer of that size
    // would not do.
    const std::wstring deep = L"C:\\" + std::wstring(300, L'深') + L"\\Data.ini";
    const struct {
        std::wstring path;
        std::wstring extended;
    } cases[] = {
        {L"C:\\game\\Data.ini", L"\\\\?\\C:\\game\\Data.ini"},
        {L"C:/game/Data.ini", L"\\\\?\\C:\\game\\Data.ini"},
        {L"C:\\game\\.\\old\\..\\Data.ini", L"\\\\?\\C:\\game\\Data.ini"},
        {L"C:\\", L"\\\\?\\C:\\"},
        {L"\\\\server\\share\\game\\Data.ini", L"\\\\?\\UNC\\server\\share\\game\\Data.ini"},
        {L"\\\\?\\C:\\game\\Data.ini", L"\\\\?\\C:\\game\\Data.ini"},
        {deep, L"\\\\?\\" + deep},
    };
    for (const auto& [path, extended] : cases) {
        EXPECT_EQ(stats::extendedLengthPath(path), extended);
    }
}

TEST(long_path, a_relative_path_is_taken_from_the_current_folder) {
    // The expected path is built from the process's own current folder, so the test may be started
    // anywhere.
    wchar_t current[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, current);
    EXPECT_EQ(stats::extendedLengthPath(L"Data.ini"),
              L"\\\\?\\" + std::wstring(current) + L"\\Data.ini");
}
