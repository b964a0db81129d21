/*
 * Builds the version window entirely from its table through renderForm.
 */
#include "ui/frm_about.h"

#include "forms/info_forms.h"
#include "ui/form_view.h"

namespace ui {

frmAbout::frmAbout() {
    renderForm(this, forms::frmAbout);
}

} // namespace ui
