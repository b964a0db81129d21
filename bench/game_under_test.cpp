/*
 * Drives the main window with simulated mouse clicks, so a round starts and is judged through the
 * form's own buttons.
 */
#include "bench/game_under_test.h"

#include "ui/game_button.h"

#include <QTest>
#include <stdexcept>

namespace bench {

// The form is declared after folder and random, so both exist before it is built from them.
GameUnderTest::GameUnderTest(ui::SteadyNow now) : form(random, folder.folder(), std::move(now)) {
    form.load();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        throw std::runtime_error("the main window was never exposed");
    }
}

void GameUnderTest::start(int signalTime) {
    planSignalTime(signalTime);
    QTest::mouseClick(form.cmdStart(), Qt::LeftButton);
}

void GameUnderTest::planSignalTime(int signalTime) {
    random.signalTimes = {static_cast<std::int16_t>(signalTime)};
}

void GameUnderTest::press() {
    QTest::mousePress(form.cmdKiru(), Qt::LeftButton);
    QTest::mouseRelease(form.cmdKiru(), Qt::LeftButton);
}

void GameUnderTest::endRound() {
    // One press may leave a clock running, so the clocks are asked again after each press.
    while (runningClock()) {
        press();
    }
}

const duel::RoundClock* GameUnderTest::runningClock() const {
    for (duel::Clock which : {duel::Clock::Timer2, duel::Clock::Timer1}) {
        if (form.clock(which).isOn()) {
            return &form.clock(which);
        }
    }
    return nullptr;
}

} // namespace bench
