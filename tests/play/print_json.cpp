#include "tests/play/script.h"

#include <cstdio>
#include <string>

// Prints the play script as JSON, for a driver that is no C++ program (a browser's): one object
// per scenario with its set-up and steps, each step with the fields of play::Step.

namespace {

std::string quoted(const std::string& text) {
    std::string json = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        case '\n':
            json += "\\n";
            break;
        case '\r':
            json += "\\r";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                json += escaped;
            } else {
                json += c;
            }
        }
    }
    return json + "\"";
}

std::string nameOf(play::Act act) {
    using play::Act;
    switch (act) {
    case Act::keyDown:
        return "keyDown";
    case Act::keyUp:
        return "keyUp";
    case Act::click:
        return "click";
    case Act::mouseDown:
        return "mouseDown";
    case Act::mouseUp:
        return "mouseUp";
    case Act::menu:
        return "menu";
    case Act::waitForSignal:
        return "waitForSignal";
    case Act::stall:
        return "stall";
    case Act::closeMain:
        return "closeMain";
    case Act::box:
        return "box";
    case Act::picture:
        return "picture";
    case Act::label:
        return "label";
    case Act::focus:
        return "focus";
    case Act::enabled:
        return "enabled";
    case Act::window:
        return "window";
    case Act::rows:
        return "rows";
    case Act::dataIni:
        return "dataIni";
    case Act::dataIniUnchanged:
        return "dataIniUnchanged";
    case Act::ended:
        return "ended";
    }
    return "?";
}

std::string nameOf(play::Key key) {
    switch (key) {
    case play::Key::space:
        return "space";
    case play::Key::enter:
        return "enter";
    case play::Key::escape:
        return "escape";
    }
    return "?";
}

template <class T, class F> std::string list(const std::vector<T>& items, F item) {
    std::string json = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        json += (i == 0 ? "" : ",") + item(items[i]);
    }
    return json + "]";
}

std::string names(const std::vector<std::string>& items) {
    return list(items, quoted);
}

std::string pairs(const std::vector<std::pair<std::string, std::string>>& items) {
    return list(items, [](const auto& pair) {
        return "[" + quoted(pair.first) + "," + quoted(pair.second) + "]";
    });
}

std::string stepJson(const play::Step& step) {
    return "{\"act\":" + quoted(nameOf(step.act)) + ",\"key\":" + quoted(nameOf(step.key)) +
           ",\"window\":" + quoted(step.window) + ",\"control\":" + quoted(step.control) +
           ",\"text\":" + quoted(step.text) + ",\"title\":" + quoted(step.title) + ",\"buttons\":" +
           list(step.buttons, [](std::int16_t answer) { return std::to_string(answer); }) +
           ",\"answer\":" + std::to_string(step.answer) +
           ",\"byKey\":" + (step.byKey ? "true" : "false") +
           ",\"on\":" + (step.on ? "true" : "false") + ",\"pairs\":" + pairs(step.pairs) +
           ",\"exitCode\":" + std::to_string(step.exitCode) +
           ",\"durationMs\":" + std::to_string(step.duration.count()) + "}";
}

std::string scenarioJson(const play::Scenario& scenario) {
    return "{\"name\":" + quoted(scenario.name) +
           ",\"setup\":{\"dataIni\":" + quoted(scenario.setup.dataIni) +
           ",\"missing\":" + names(scenario.setup.missing) +
           ",\"unreadable\":" + names(scenario.setup.unreadable) +
           "},\"movableTimeOnly\":" + (scenario.movableTimeOnly ? "true" : "false") +
           ",\"steps\":" + list(scenario.steps, stepJson) + "}";
}

} // namespace

int main() {
    std::printf("{\"scenarios\":%s}\n", list(play::scenarios(), scenarioJson).c_str());
}
