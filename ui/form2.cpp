#include "ui/form2.h"

#include "forms/info_forms.h"
#include "ui/form_view.h"

namespace ui {

// A plain window rather than a dialog, so that the system places it like any new window.
Form2::Form2(QWidget* parent) : QWidget(parent) {
    renderForm(this, forms::form2);
}

} // namespace ui
