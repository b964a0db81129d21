#include "ui/look.h"

#include "forms/label_lines.h"

#include <QPainter>
#include <QTextLayout>
#include <memory>
#include <string>

namespace ui {

namespace {

// Kana, kanji, full-width forms, half-width katakana and the punctuation among them; marks stay
// with the character before them, and a line break is none of them.
bool isJapanese(QChar c) {
    return c.unicode() >= 0x2000 && !c.isSurrogate() && !c.isMark() && c != QChar::LineSeparator;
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

// The label's lines as the table sets them, one below the other, each breakable.
QString laidOutText(const forms::Control& control, const QString& text) {
    return breakableText(qt(forms::joinedLabelLines(control, text.toStdString(), "\u2028")));
}

// A label that lays its lines out as the game's windows were measured: the lines its table
// gives it, each broken at the box's width between any two Japanese characters, and lines one
// em apart, without the extra pixel that rounding the substitute font's ascent and descent
// separately would add to every line. The text always starts at the top of the box.
class GameLabel : public QLabel {
  public:
    GameLabel(const forms::Control& control, QWidget* parent)
        : QLabel(qt(control.text), parent), control_(control) {}

    std::unique_ptr<QTextLayout> layOut() const {
        QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        auto layout = std::make_unique<QTextLayout>(laidOutText(control_, text()), font());
        layout->setTextOption(option);
        qreal top = 0;
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(contentsRect().width());
            line.setPosition(QPointF(0, top));
            top += pitch();
        }
        layout->endLayout();
        return layout;
    }

    // The distance from one line to the next: the table's line box.
    qreal pitch() const { return forms::lineBoxPixels(control_.font); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        layOut()->draw(&painter, contentsRect().topLeft());
    }

  private:
    const forms::Control& control_;
};

Qt::Alignment alignment(forms::Align align) {
    switch (align) {
    case forms::Align::left:
        return Qt::AlignLeft | Qt::AlignTop;
    case forms::Align::centre:
        return Qt::AlignHCenter | Qt::AlignTop;
    case forms::Align::right:
        break;
    }
    return Qt::AlignRight | Qt::AlignTop;
}

} // namespace

void installFontSubstitutes() {
    QStringList faces;
    for (const std::string_view face : forms::gothicFaces)
        faces += qt(face);
    QFont::insertSubstitutions(gothicFamily, faces);
}

QFont qtFont(const forms::Font& font) {
    QFont result(qt(font.family));
    result.setPixelSize(forms::fontPixels(font));
    if (font.bold)
        result.setBold(true);
    return result;
}

QLabel* placeLabel(QWidget* parent, const forms::Control& control) {
    auto* label = new GameLabel(control, parent);
    label->setTextFormat(Qt::PlainText);
    const forms::Twips& place = control.place;
    label->setGeometry(twips(place.left, place.top, place.width, place.height));
    label->setFont(qtFont(control.font));
    label->setAlignment(alignment(control.align));
    label->setWordWrap(true);
    label->setAutoFillBackground(true);
    label->setMargin(0);
    label->setIndent(0);
    return label;
}

std::vector<ShownLine> shownLines(const QLabel& label) {
    std::vector<ShownLine> shown;
    const auto* game = dynamic_cast<const GameLabel*>(&label);
    if (!game)
        return shown;
    const std::unique_ptr<QTextLayout> layout = game->layOut();
    const QString text = layout->text();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        QString lineText = text.mid(line.textStart(), line.textLength());
        lineText.remove(QChar(0x200B)).remove(QChar::LineSeparator);
        const QRectF box(line.naturalTextRect().x(), line.y(), line.naturalTextWidth(),
                         game->pitch());
        shown.push_back({lineText, box});
    }
    return shown;
}

} // namespace ui
