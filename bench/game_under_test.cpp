#include "bench/game_under_test.h"

#include "ui/game_button.h"

#include <QTest>
#include <stdexcept>

namespace bench {

void WatchedForm::setClock(duel::Clock clock, bool on) {
    if (watching_ && clock == duel::Clock::Timer1 && !on) {
        const duel::DuelRecord& rec = game().rec;
        seen_ = 10 * rec.kaundai + rec.kaunta;
        watching_ = false;
    }
    Form1::setClock(clock, on);
}

void WatchedForm::watchNextSwitchOff() {
    seen_.reset();
    watching_ = true;
}

GameUnderTest::GameUnderTest(ui::SteadyNow now) : form(ini, random, folder.path(), std::move(now)) {
    form.load();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        throw std::runtime_error("the main window was never exposed");
    }
}

void GameUnderTest::start(int signalTime) {
    random.setSignalTime(signalTime);
    QTest::mouseClick(form.cmdStart(), Qt::LeftButton);
}

void GameUnderTest::press() {
    QTest::mousePress(form.cmdKiru(), Qt::LeftButton);
    QTest::mouseRelease(form.cmdKiru(), Qt::LeftButton);
}

void GameUnderTest::endRound() {
    while (runningClock()) {
        press();
    }
}

ui::RoundClock* GameUnderTest::runningClock() {
    for (duel::Clock which : {duel::Clock::Timer2, duel::Clock::Timer1}) {
        if (form.clock(which).isOn()) {
            return &form.clock(which);
        }
    }
    return nullptr;
}

} // namespace bench
