#include "ui/look.h"

#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace ui {

namespace {

// Kana, kanji, full-width forms, half-width katakana and the punctuation among them; marks stay
// with the character before them.
bool isJapanese(QChar c) {
    return c.unicode() >= 0x2000 && !c.isSurrogate() && !c.isMark();
}

// The text with a zero-width space between any two Japanese characters, so that a line may
// break there even where the usual line-breaking rules keep 、。」 on the line before.
QString breakableText(const QString& text) {
    QString result;
    result.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        result += text[i];
        if (i + 1 < text.size() && isJapanese(text[i]) && isJapanese(text[i + 1]))
            result += QChar(0x200B);
    }
    return result;
}

// A label that lays its lines out as the game's windows were measured: a break between any two
// Japanese characters, and lines one em apart, without the extra pixel that rounding the
// substitute font's ascent and descent separately would add to every line. The text always
// starts at the top of the box.
class GameLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent*) override {
        const QRect box = contentsRect();
        QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
        option.setWrapMode(wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                      : QTextOption::NoWrap);
        QTextLayout layout(breakableText(text()), font());
        layout.setTextOption(option);
        const qreal pitch = font().pixelSize() > 0 ? font().pixelSize() : fontMetrics().height();
        qreal top = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(box.width());
            line.setPosition(QPointF(0, top));
            top += pitch;
        }
        layout.endLayout();
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        layout.draw(&painter, box.topLeft());
    }
};

} // namespace

void installFontSubstitutes() {
    QFont::insertSubstitutions(gothicFamily,
                               {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
}

QFont qtFont(const forms::Font& font) {
    QFont result(qt(font.family));
    result.setPixelSize(static_cast<int>(std::lround(font.points * 96.0 / 72.0)));
    if (font.bold)
        result.setBold(true);
    return result;
}

QLabel* placeLabel(QWidget* parent, const QRect& box, const QString& text, const QFont& font,
                   Qt::Alignment alignment) {
    auto* label = new GameLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(box);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    label->setAutoFillBackground(true);
    label->setMargin(0);
    label->setIndent(0);
    return label;
}

} // namespace ui
