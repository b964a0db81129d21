#include "web/import_check.h"

#include "duel/random_source.h"
#include "duel/statistics.h"
#include "web/page.h"

#include <emscripten.h>

namespace web {

namespace {

struct LoadRefused {};

// The window of a load that only checks: it keeps the texts, shows the load's report in the
// page, and ends the check instead of the program.
class CheckingWindow final : public duel::FrontEnd {
  public:
    void setText(duel::Slot, const std::string&) override {}
    duel::PictureShow showPicture(const std::string&) override { return duel::PictureShow::shown; }
    std::int16_t messageBox(const std::string& text, const std::string& title,
                            duel::BoxButtons buttons) override {
        const forms::BoxKind& kind = forms::boxKind(buttons);
        page::openBox(text, title, kind);
        return kind.defaultAnswer;
    }
    void setEnabled(duel::Button, bool) override {}
    void focusOn(duel::Button) override {}
    void showStatistics(const std::vector<forms::ControlText>&) override {}
    void showInformation(forms::Information) override {}
    void closeBlockingWindows() override {}

  protected:
    void quit(int) override { throw LoadRefused{}; }
};

} // namespace

bool importLoads(const std::string& folder) {
    CheckingWindow window;
    stats::Counters counters;
    duel::ClockSeededRandom random;
    duel::Game game{{}, counters, window, random};
    game.rec.pasu = folder;
    try {
        duel::Statistics().load(game);
    } catch (const LoadRefused&) {
        return false;
    }
    return true;
}

} // namespace web

// Called by the page with the uploaded file in /import/.
extern "C" EMSCRIPTEN_KEEPALIVE int setsuna_import_loads() {
    return web::importLoads("/import/") ? 1 : 0;
}
