#include "forms/menu.h"
#include "forms/message_boxes.h"
#include "tests/play/menu_keys.h"
#include "tests/play/script.h"

#include <cstdio>
#include <span>
#include <string>

// Prints the play script as JSON, for a driver that is no C++ program (a browser's): one object
// per scenario with its set-up, its steps (each with the fields of play::Step) and the drivers
// that leave it out with their reasons; beside them, what a driver would otherwise read from the
// front end it tests: which steps are actions, each menu entry's keys and the box buttons'
// captions.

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

struct ActName {
    play::Act act;
    const char* name;
};

constexpr ActName actNames[] = {
    {play::Act::keyDown, "keyDown"},
    {play::Act::keyUp, "keyUp"},
    {play::Act::click, "click"},
    {play::Act::mouseDown, "mouseDown"},
    {play::Act::mouseUp, "mouseUp"},
    {play::Act::menu, "menu"},
    {play::Act::waitForSignal, "waitForSignal"},
    {play::Act::stall, "stall"},
    {play::Act::ticksPass, "ticksPass"},
    {play::Act::closeMain, "closeMain"},
    {play::Act::answerBox, "answerBox"},
    {play::Act::refuseSave, "refuseSave"},
    {play::Act::allowSave, "allowSave"},
    {play::Act::systemEnd, "systemEnd"},
    {play::Act::secondStart, "secondStart"},
    {play::Act::box, "box"},
    {play::Act::picture, "picture"},
    {play::Act::label, "label"},
    {play::Act::focus, "focus"},
    {play::Act::enabled, "enabled"},
    {play::Act::window, "window"},
    {play::Act::foremost, "foremost"},
    {play::Act::rows, "rows"},
    {play::Act::dataIni, "dataIni"},
    {play::Act::dataIniUnchanged, "dataIniUnchanged"},
    {play::Act::ended, "ended"},
};

std::string nameOf(play::Act act) {
    for (const ActName& row : actNames) {
        if (row.act == act) {
            return row.name;
        }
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

std::string object(const std::vector<std::pair<std::string, std::string>>& items) {
    std::string json;
    for (const auto& [name, value] : items) {
        json += (json.empty() ? "" : ",") + quoted(name) + ":" + quoted(value);
    }
    return "{" + json + "}";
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
           ",\"durationMs\":" + std::to_string(step.duration.count()) +
           ",\"count\":" + std::to_string(step.count) + "}";
}

std::string scenarioJson(const play::Scenario& scenario) {
    return "{\"name\":" + quoted(scenario.name) +
           ",\"setup\":{\"dataIni\":" + quoted(scenario.setup.dataIni) +
           ",\"missing\":" + names(scenario.setup.missing) +
           ",\"unreadable\":" + names(scenario.setup.unreadable) +
           "},\"steps\":" + list(scenario.steps, stepJson) +
           ",\"leftOut\":" + object(scenario.leftOut) + "}";
}

// What the player does, by name: a driver tells an action from an expectation by this list.
std::string actions() {
    std::vector<std::string> names;
    for (const ActName& row : actNames) {
        if (play::isAction(row.act)) {
            names.emplace_back(row.name);
        }
    }
    return list(names, quoted);
}

// Each menu entry's keys, level by level: the mnemonic (upper case; empty for none) and, for
// an entry without one, its place in its menu.
std::string menuKeysOf(std::span<const forms::MenuEntry> menu) {
    std::string json;
    for (const forms::MenuEntry& entry : menu) {
        if (entry.command == forms::Command::submenu) {
            json += menuKeysOf(entry.entries);
            continue;
        }
        json += (json.empty() ? "" : ",") + quoted(std::string(entry.name)) + ":" +
                list(play::menuKeys(entry.name), [](const play::MenuKey& key) {
                    return "{\"mnemonic\":" +
                           quoted(key.mnemonic ? std::string(1, *key.mnemonic) : "") +
                           ",\"downs\":" + std::to_string(key.downs) + "}";
                });
    }
    return json;
}

// The box buttons by the answer each gives: the caption with its mnemonic, and the name a
// text gives it.
std::string boxButtons() {
    std::string json;
    for (const forms::BoxButton* button :
         {&forms::okButton, &forms::cancelButton, &forms::yesButton, &forms::noButton}) {
        json += (json.empty() ? "" : ",") + quoted(std::to_string(button->answer)) +
                ":{\"caption\":" + quoted(std::string(button->caption)) +
                ",\"name\":" + quoted(std::string(button->name())) + "}";
    }
    return "{" + json + "}";
}

} // namespace

int main() {
    std::printf("{\"actions\":%s,\"menuKeys\":{%s},\"boxButtons\":%s,\"scenarios\":%s}\n",
                actions().c_str(), menuKeysOf(forms::menuBar).c_str(), boxButtons().c_str(),
                list(play::scenarios(), scenarioJson).c_str());
}
