#include "web/import_check.h"

#include "duel/statistics.h"
#include "web/page.h"

#include <emscripten.h>

namespace web {

bool importLoads(const std::string& folder) {
    const std::optional<duel::Report> refused = duel::loadRefusal(folder);
    if (refused) {
        page::openBox(std::string(refused->text), std::string(refused->title),
                      forms::boxKind(forms::BoxButtons::ok));
    }
    return !refused;
}

} // namespace web

// Called by the page with the uploaded file in /import/.
extern "C" EMSCRIPTEN_KEEPALIVE int setsuna_import_loads() {
    return web::importLoads("/import/") ? 1 : 0;
}
