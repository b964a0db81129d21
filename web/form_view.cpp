/*
 * Builds one window in the page from its table, without showing it. Each visible control is added
 * first and only then given its picture or icon, because those calls find the control by window
 * and name. The caller sets further texts and shows the window.
 */
#include "web/form_view.h"

#include "web/picture_file.h"

namespace web {

namespace {

void fillContent(int window, const forms::Control& control) {
    switch (control.content) {
    case forms::Content::none:
        break;
    case forms::Content::builtInPicture: {
        Bitmap builtIn;
        // If the picture cannot be read, the control stays without it and the window still opens.
        if (readPictureFile(builtInPicturePath, builtIn) == duel::PictureShow::shown) {
            page::drawPicture(window, control.name, builtIn);
        }
        break;
    }
    case forms::Content::programIcon:
        page::showIcon(window, control.name);
        break;
    }
}

} // namespace

int renderForm(const forms::Form& form) {
    const int window = page::openWindow(form);
    for (const forms::Control& control : form.controls) {
        if (!control.hidden) {
            page::addControl(window, control);
            fillContent(window, control);
        }
    }
    return window;
}

} // namespace web
