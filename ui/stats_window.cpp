/*
 * Builds the form first, then fills its labels by name with texts computed from the counters.
 */
#include "ui/stats_window.h"

#include "forms/stats_form.h"
#include "stats/statistics_window.h"
#include "ui/form_view.h"
#include "ui/look.h"

#include <QLabel>

namespace ui {

frmData::frmData(const stats::Counters& counters) {
    renderForm(this, forms::frmData);
    for (const stats::ControlText& shown : stats::statisticsWindowTexts(counters)) {
        // Each name must match a label directly under this window.
        findChild<QLabel*>(qt(shown.control), Qt::FindDirectChildrenOnly)
            ->setText(QString::fromStdString(shown.text));
    }
}

} // namespace ui
