/*
 * Builds the note's window entirely from its table through renderForm.
 */
#include "ui/frm_kakusi.h"

#include "forms/info_forms.h"
#include "ui/form_view.h"

namespace ui {

frmKakusi::frmKakusi() {
    renderForm(this, forms::frmKakusi);
}

} // namespace ui
