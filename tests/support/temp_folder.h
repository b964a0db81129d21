#pragma once

// A fresh temporary folder for one test, removed with everything in it afterwards.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

class TempFolder {
  public:
    // name_hint becomes part of the folder's name, so a test can put spaces or Japanese
    // characters into the path.
    explicit TempFolder(std::string_view name_hint = "setsuna-test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder with a trailing separator, as the program folder is given (UTF-8).
    std::string folder() const;
    // The UTF-8 path of a file in the folder.
    std::string path(std::string_view name) const;
    // The same path for std::filesystem, which does not take UTF-8 in a std::string everywhere.
    std::filesystem::path fileSystemPath(std::string_view name) const;
    // Throws when the file cannot be written, so a test never runs on a file it did not make.
    void write(std::string_view name, std::string_view bytes) const;
    std::string read(std::string_view name) const;
    bool exists(std::string_view name) const;
    void remove(std::string_view name) const;
    // The names in the folder, or in a folder inside it (UTF-8), sorted.
    std::vector<std::string> names(std::string_view folder = "") const;

  private:
    std::filesystem::path dir_;
};

} // namespace testing_support
