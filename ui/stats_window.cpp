#include "ui/stats_window.h"

#include "forms/stats_form.h"
#include "stats/statistics_window.h"
#include "ui/form_view.h"

#include <QLabel>

namespace ui {

frmData::frmData(const stats::Counters& counters) {
    renderForm(this, forms::frmData);
    for (const stats::ControlText& shown : stats::statisticsWindowTexts(counters)) {
        const QString name =
            QString::fromUtf8(shown.control.data(), static_cast<qsizetype>(shown.control.size()));
        findChild<QLabel*>(name, Qt::FindDirectChildrenOnly)
            ->setText(QString::fromStdString(shown.text));
    }
}

} // namespace ui
