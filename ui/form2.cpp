#include "ui/form2.h"

#include "forms/info_forms.h"
#include "ui/form_view.h"

#include <QEventLoop>

namespace ui {

Form2::Form2(QWidget* parent) : QWidget(parent) {
    renderForm(this, forms::form2);
    setWindowModality(Qt::ApplicationModal);
}

void showStory(QWidget* parent) {
    // A plain window rather than a dialog, so that the system places it like any new window.
    QEventLoop untilClosed;
    auto* story = new Form2(parent);
    QObject::connect(story, &QObject::destroyed, &untilClosed, &QEventLoop::quit);
    story->show();
    untilClosed.exec();
}

} // namespace ui
