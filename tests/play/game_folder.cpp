/*
 * Prepares the game folder a scenario starts from and later compares Data.ini with what a step
 * expects. applySetup writes or removes files before the game runs; afterwards the bytes from
 * readFile go to dataIniMismatch, which returns a message only when something differs.
 */
#include "tests/play/game_folder.h"

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

namespace play {

namespace {

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    // The stream buffers what it is given, so the flush is what brings a failed write to light; a
    // file that would not open fails here too.
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// The file's key=value lines, blanks and line ends trimmed.
std::map<std::string, std::string> valuesIn(const std::string& bytes) {
    std::map<std::string, std::string> values;
    std::istringstream lines(bytes);
    for (std::string line; std::getline(lines, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
            line.pop_back();
        }
        // Splits at the first "=", so a value may hold more of them. A line without one, such as
        // [Data], is skipped, and a repeated key keeps its last value.
        if (const std::size_t equals = line.find('='); equals != std::string::npos) {
            values[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return values;
}

} // namespace

void applySetup(const std::filesystem::path& folder, const Setup& setup) {
    if (!setup.dataIni.empty()) {
        writeFile(folder / "Data.ini", setup.dataIni);
    }
    for (const std::string& picture : setup.missing) {
        // remove returns false, without throwing, for a picture that is already gone.
        std::filesystem::remove(folder / picture);
    }
    for (const std::string& picture : setup.unreadable) {
        writeFile(folder / picture, "this is no picture\n");
    }
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::optional<std::string> dataIniMismatch(const Step& step, const std::string& bytes,
                                           const std::string& before) {
    if (step.act == Act::dataIniUnchanged) {
        if (bytes == before) {
            return std::nullopt;
        }
        return "Data.ini changed to \"" + bytes + "\"";
    }
    const std::map<std::string, std::string> values = valuesIn(bytes);
    std::string wrong;
    // Only the step's own pairs are compared, as text; other keys in the file are ignored.
    for (const auto& [key, value] : step.pairs) {
        const auto found = values.find(key);
        if (found == values.end() || found->second != value) {
            wrong += " " + key + "=" + (found == values.end() ? "(none)" : found->second);
        }
    }
    if (wrong.empty()) {
        return std::nullopt;
    }
    return "Data.ini holds" + wrong;
}

} // namespace play
