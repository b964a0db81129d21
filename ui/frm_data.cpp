/*
 * Renders the statistics window, then writes the given texts into its labels.
 */
#include "ui/frm_data.h"

#include "forms/stats_form.h"
#include "ui/form_view.h"
#include "ui/look.h"

#include <QLabel>

namespace ui {

frmData::frmData(const std::vector<forms::ControlText>& texts) {
    renderForm(this, forms::frmData);
    for (const forms::ControlText& shown : texts) {
        // Hidden controls have no widget, so texts must name shown labels.
        findChild<QLabel*>(qt(shown.control), Qt::FindDirectChildrenOnly)
            ->setText(QString::fromStdString(shown.text));
    }
}

} // namespace ui
