#include "ui/form_view.h"

#include "ui/look.h"
#include "ui/window_parts.h"

#include <QDialog>
#include <QLabel>
#include <QPalette>

namespace ui {

namespace {

constexpr int iconSide = 32;

QRect pixelBox(const forms::Twips& place) {
    return twips(place.left, place.top, place.width, place.height);
}

// The system's text colour is the one a widget draws in unless told otherwise.
QColor colourOf(forms::Colour colour, const QWidget* widget) {
    if (const std::optional<forms::Rgb> rgb = forms::rgbOf(colour))
        return QColor(rgb->red, rgb->green, rgb->blue);
    return widget->palette().color(QPalette::WindowText);
}

void setPaletteColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QWidget* makeLabel(QWidget* parent, const forms::Control& control) {
    QLabel* label = placeLabel(parent, control);
    if (control.colour != forms::Colour::windowText)
        setPaletteColour(label, QPalette::WindowText, colourOf(control.colour, label));
    return label;
}

QPixmap contentOf(forms::Content content) {
    switch (content) {
    case forms::Content::none:
        return {};
    case forms::Content::builtInPicture:
        return QPixmap(QStringLiteral(":/art/builtin.png"));
    case forms::Content::programIcon:
        break;
    }
    // A null icon (the resource not linked in) leaves the picture empty.
    return programIcon().pixmap(QSize(iconSide, iconSide));
}

// The 32 x 32 icon plus a sunken frame's two pixels on each side fill the 540-twip box that the
// windows give it.
QWidget* makePicture(QWidget* parent, const forms::Control& control) {
    auto* picture = new QLabel(parent);
    picture->setGeometry(pixelBox(control.place));
    if (control.border == forms::Border::sunken)
        picture->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    picture->setAlignment(Qt::AlignCenter);
    const QPixmap content = contentOf(control.content);
    if (!content.isNull())
        picture->setPixmap(content);
    return picture;
}

// The line ends where the twips end, so its width in pixels is that of the span, not that of
// the width alone rounded down.
QWidget* makeLine(QWidget* parent, const forms::Control& control) {
    auto* line = new QWidget(parent);
    const int x1 = px(control.place.left);
    const int x2 = px(control.place.left + control.place.width);
    line->setGeometry(x1, px(control.place.top), x2 - x1, control.place.height);
    setPaletteColour(line, QPalette::Window, colourOf(control.colour, parent));
    line->setAutoFillBackground(true);
    return line;
}

QWidget* makeButton(QWidget* parent, const forms::Control& control) {
    auto* button = new QPushButton(parent);
    placeButton(button, control);
    return button;
}

QWidget* make(QWidget* parent, const forms::Control& control) {
    switch (control.kind) {
    case forms::Kind::label:
        return makeLabel(parent, control);
    case forms::Kind::button:
        return makeButton(parent, control);
    case forms::Kind::picture:
        return makePicture(parent, control);
    case forms::Kind::line:
        break;
    }
    return makeLine(parent, control);
}

void wireOk(QWidget* window, const forms::Form& form) {
    auto* ok = window->findChild<QPushButton*>(qt(form.okButton), Qt::FindDirectChildrenOnly);
    if (form.okAnswersEnterAndEscape) {
        auto* dialog = qobject_cast<QDialog*>(window);
        Q_ASSERT(dialog);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
        return;
    }
    ok->setAutoDefault(true); // Enter clicks it while it has the focus
    QObject::connect(ok, &QPushButton::clicked, window, &QWidget::close);
}

} // namespace

Qt::WindowFlags frameFlags(const forms::Form& form) {
    Qt::WindowFlags flags = form.inTaskBar ? Qt::Window : Qt::Tool;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowCloseButtonHint;
    if (form.minimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (form.maximizeButton)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

QWidget* placeControl(QWidget* parent, const forms::Control& control) {
    QWidget* widget = make(parent, control);
    widget->setObjectName(qt(control.name));
    return widget;
}

void placeButton(QPushButton* button, const forms::Control& control) {
    button->setObjectName(qt(control.name));
    button->setGeometry(pixelBox(control.place));
    button->setText(qt(control.text));
    button->setFont(qtFont(control.font));
}

void renderForm(QWidget* window, const forms::Form& form) {
    window->setWindowFlags(frameFlags(form));
    window->setObjectName(qt(form.name));
    window->setAttribute(Qt::WA_DeleteOnClose);
    // After the flags: a tool window would otherwise not keep the program running.
    window->setAttribute(Qt::WA_QuitOnClose);
    if (form.opens == forms::Opens::blocking)
        window->setWindowModality(Qt::ApplicationModal);
    window->setWindowTitle(qt(form.caption));
    if (form.programIcon)
        window->setWindowIcon(programIcon());
    window->setFont(defaultFont());
    const QSize client(px(form.clientWidth), px(form.clientHeight));
    if (form.frame == forms::Frame::fixedDialog)
        window->setFixedSize(client);
    else
        window->resize(client);
    if (form.placed) // the client area's corner, not the frame's
        window->setGeometry(QRect(QPoint(px(form.placeLeft), px(form.placeTop)), client));
    for (const forms::Control& control : form.controls)
        if (!control.hidden)
            placeControl(window, control);
    if (!form.okButton.empty())
        wireOk(window, form);
}

} // namespace ui
