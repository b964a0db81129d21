#pragma once

#include "forms/form.h"

#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>
#include <string_view>
#include <vector>

// The windows are laid out in twips; 15 twips make one logical pixel, which Qt scales whole on
// high-DPI screens.
namespace ui {

// The tables' UTF-8 texts as Qt's.
inline QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr int px(int twips) {
    return forms::pixels(twips);
}

inline QRect twips(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

// The family every window names. It is mapped to a font drawn to the same metrics, so the
// Japanese texts keep the widths the layout was made for.
inline const QString gothicFamily = qt(forms::gothicFamily);

// Maps gothicFamily to the tables' faces drawn in its place, the first installed one chosen;
// call once at start.
void installFontSubstitutes();

// A table's font, its size fixed in pixels at 96 dots per inch so that the text scales with
// the layout and not with the screen's reported DPI.
QFont qtFont(const forms::Font& font);

// The font of controls that name none.
inline QFont defaultFont() {
    return qtFont(forms::defaultFont);
}

// A label as the game's windows have them, made from its table: fixed box, no border, the
// window's background colour, its text set in the lines the table gives it (one a character for
// a label one character wide) and each broken at the box's width. The label keeps `control`, a
// table's entry, which outlives it.
QLabel* placeLabel(QWidget* parent, const forms::Control& control);

// A line of a label as it is painted: its text and its em box in the label, where a Japanese
// font draws its characters.
struct ShownLine {
    QString text;
    QRectF box;
};

// The lines that a label made by placeLabel shows for its current text; none for another label.
std::vector<ShownLine> shownLines(const QLabel& label);

} // namespace ui
