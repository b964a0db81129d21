/*
 * Stands in for the game window in tests of the duel core. The core calls it as its front end, and
 * each picture, box and window it asks for goes into the shared events list, so a test can check
 * the order across kinds. GameFixture joins this window to planned signal times and drives rounds
 * by calling the tick functions directly, without real time.
 */
#include "tests/support/fake_front_end.h"

#include "duel/press.h"
#include "duel/round.h"
#include "duel/startup.h"
#include "forms/info_forms.h"

namespace testing_support {

duel::PictureShow FakeFrontEnd::showPicture(const std::string& path) {
    const std::string file = path.substr(path.find_last_of("/\\") + 1);
    const auto broken = brokenFiles.find(file);
    // A broken picture returns before it is recorded, so pictures holds just the ones that were
    // shown.
    if (broken != brokenFiles.end()) {
        return broken->second;
    }
    pictures.push_back(file);
    events.push_back("picture:" + file);
    return duel::PictureShow::shown;
}

std::int16_t FakeFrontEnd::messageBox(const std::string& text, const std::string& title,
                                      duel::BoxButtons buttons) {
    boxes.push_back({text, title, buttons, texts});
    events.push_back("box:" + title);
    if (whileBoxOpen) {
        whileBoxOpen();
    }
    // Looked at after whileBoxOpen has run, so that callback can still queue the answer to this
    // very box.
    if (answers.empty()) {
        const forms::BoxKind& kind = forms::boxKind(buttons);
        return kind.hasButton(duel::answer::ok) ? duel::answer::ok : kind.unchangedAnswer;
    }
    const std::int16_t answer = answers.front();
    answers.pop_front();
    return answer;
}

void FakeFrontEnd::showStatistics(const std::vector<forms::ControlText>& texts) {
    statisticsShown.push_back(texts);
    events.push_back("window:frmData");
}

void FakeFrontEnd::showInformation(forms::Information window) {
    events.push_back(std::string("window:") + std::string(forms::informationForm(window).name));
}

std::vector<std::string> FakeFrontEnd::boxTitles() const {
    std::vector<std::string> titles;
    for (const Box& box : boxes) {
        titles.push_back(box.title);
    }
    return titles;
}

GameFixture::GameFixture() {
    ui.texts[duel::Slot::lblSyougou] = "素浪人";
    duel::startUp(game, "/game/", [this] { countersLoaded = true; });
}

void GameFixture::startAndTick(int ticks) {
    duel::startRound(game);
    for (int i = 0; i < ticks; ++i) {
        duel::tickTimer1(game);
    }
}

void GameFixture::tickClash(int ticks) {
    for (int i = 0; i < ticks; ++i) {
        duel::tickTimer2(game);
    }
}

void GameFixture::win() {
    // Put in front, so it is drawn before signal times a test has already planned. Signal time 3
    // shows on tick 10 * 3 + 1 = 31.
    random.signalTimes.push_front(3);
    startAndTick(31);
    duel::press(game);
}

} // namespace testing_support
