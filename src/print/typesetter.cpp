/*
 * Breaks texts into lines, finds a size at which they fit their boxes, and paints them. Fonts are
 * measured at 100 pixels, and widths in points are converted to that scale by designSize / size,
 * so one regular and one bold face serve every role. paint relies on fit, which calls wrap at
 * smaller and smaller sizes until the text fits or has to be broken anywhere and perhaps cut.
 */
#include "print/typesetter.h"

#include "print/inks.h"

#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace zarn {
namespace {

constexpr int designSize = 100; // of the fonts, which are scaled to each text's size
constexpr double smallestSize = 5.5;
// Decides how many lines a box may hold; easyLeading is the spacing they get where there is room.
constexpr double tightLeading = 1.05;
constexpr double easyLeading = 1.25;

struct Style {
    double size;
    bool bold = false;
    QRgb ink = inks::text;
};

Style styleOf(TextRole role) {
    switch (role) {
    case TextRole::District:
        return {10, true};
    case TextRole::Title:
        return {17, true, inks::accent};
    case TextRole::Subject:
        return {14, true};
    case TextRole::Section:
        return {10.5, true, inks::accent};
    case TextRole::ColumnHeading:
        return {8, true};
    case TextRole::Total:
        return {9, true};
    case TextRole::Margin:
        return {9, false, inks::quiet};
    case TextRole::Label:
    case TextRole::Note:
        return {8, false, inks::quiet};
    case TextRole::Value:
    case TextRole::Prose:
        return {9.5};
    case TextRole::Cell:
        break;
    }
    return {9};
}

QFont makeFont(bool bold) {
    QFont font;
    font.setFamilies({"Liberation Sans", "Arial", "Helvetica"}); // all three have the same widths
    font.setStyleHint(QFont::SansSerif, QFont::NoSubpixelAntialias);
    // Hinting would fit the glyphs to a pixel grid, and their widths would no longer scale evenly.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(designSize);
    font.setBold(bold);
    return font;
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

enum class Breaking { BetweenWords, Anywhere };

// Between words, a word that is wider than `width` gets a line of its own and overhangs.
QStringList wrap(const QString& text, const QFontMetricsF& metrics, double width, Breaking how) {
    if (!text.contains('\n') && metrics.horizontalAdvance(text) <= width) {
        return {text};
    }
    QTextBoundaryFinder breaks(how == Breaking::Anywhere ? QTextBoundaryFinder::Grapheme
                                                         : QTextBoundaryFinder::Line,
                               text);
    QStringList lines;
    QString line;
    for (qsizetype from = 0, to = 0; (to = breaks.toNextBoundary()) > 0; from = to) {
        const QString piece = text.sliced(from, to - from);
        // Trimmed before measuring, so that a space at the end of a line doesn't push its word to
        // the next one.
        const bool isFull = metrics.horizontalAdvance((line + piece).trimmed()) > width;
        // A line break stays at the end of `line` until another piece arrives, so a blank line
        // between paragraphs is kept, but a single break at the very end adds no line.
        if (line.endsWith('\n') || (isFull && !line.isEmpty())) {
            lines.append(std::exchange(line, {}).trimmed());
        }
        line += piece;
    }
    lines.append(line.trimmed());
    return lines;
}

bool overhangs(const QStringList& lines, const QFontMetricsF& metrics, double width) {
    return std::ranges::any_of(
        lines, [&](const QString& line) { return metrics.horizontalAdvance(line) > width; });
}

qsizetype linesIn(const Box& box, double size) {
    // A box 15 high holds one line at size 9, as 15 / 9.45 is 1.58, and two at size 7, as 15 /
    // 7.35 is 2.04. A box too low for even one line still counts as holding one.
    return std::max<qsizetype>(1, static_cast<qsizetype>(box.height / (size * tightLeading)));
}

} // namespace

Typesetter::Face::Face(bool bold) : font(makeFont(bold)), metrics(font) {}

Typesetter::Typesetter() : regular_(false), bold_(true) {}

double Typesetter::widthOf(std::string_view text, TextRole role) const {
    return faceOf(role).metrics.horizontalAdvance(fromUtf8(text)) * styleOf(role).size / designSize;
}

double Typesetter::heightOf(std::string_view text, TextRole role, double width) const {
    const double size = styleOf(role).size;
    const QStringList lines = wrap(fromUtf8(text), faceOf(role).metrics, width * designSize / size,
                                   Breaking::BetweenWords);
    // Since easyLeading is wider than the leading by which fit counts lines, a box of this height
    // has room for all of them at the role's full size.
    return lines.size() * size * easyLeading;
}

FittedText Typesetter::fit(const PlacedText& text) const {
    const QFontMetricsF& metrics = faceOf(text.role).metrics;
    const QString whole = fromUtf8(text.text);
    double size = styleOf(text.role).size * text.scale;
    while (true) {
        const double width = text.box.width * designSize / size;
        const qsizetype room = linesIn(text.box, size);
        QStringList lines = wrap(whole, metrics, width, Breaking::BetweenWords);
        // A word too wide for the box doesn't raise the number of lines, so overhanging is tested
        // apart.
        if (lines.size() <= room && !overhangs(lines, metrics, width)) {
            return {lines, size};
        }
        // The size falls by 0.25 at a time and is held at 5.5, so the loop ends here at the
        // latest. A text whose own scale starts it below 5.5 is not shrunk further.
        if (size <= smallestSize) {
            lines = wrap(whole, metrics, width, Breaking::Anywhere);
            const bool isCut = lines.size() > room;
            if (isCut) {
                lines.resize(room);
                // The ellipsis is added before eliding, so that it shows even where the last line
                // kept would have fitted whole.
                lines.back() = metrics.elidedText(lines.back() + u'…', Qt::ElideRight, width);
            }
            return {lines, size, isCut};
        }
        size = std::max(size - 0.25, smallestSize);
    }
}

void Typesetter::paint(QPainter& painter, const PlacedText& text) const {
    const Face& face = faceOf(text.role);
    const FittedText fitted = fit(text);
    const double scale = fitted.size / designSize;
    // Lines move closer together when the box is low: two lines at size 7 in a box 15 high stand
    // 7.5 apart instead of 8.75.
    const double step = std::min(fitted.size * easyLeading, text.box.height / fitted.lines.size());
    const double share = text.align == Align::Left ? 0 : (text.align == Align::Right ? 1 : 0.5);

    painter.save();
    painter.setFont(face.font);
    painter.setPen(QColor(styleOf(text.role).ink));
    painter.translate(text.box.x, text.box.y + text.box.height / 2);
    painter.scale(scale, scale);
    // The lines stand about the middle of the box, a line's own middle being that of its capitals.
    double baseline = (0.33 * fitted.size - step * (fitted.lines.size() - 1) / 2) / scale;
    for (const QString& line : fitted.lines) {
        const double spare = text.box.width / scale - face.metrics.horizontalAdvance(line);
        painter.drawText(QPointF(spare * share, baseline), line);
        baseline += step / scale;
    }
    painter.restore();
}

const Typesetter::Face& Typesetter::faceOf(TextRole role) const {
    return styleOf(role).bold ? bold_ : regular_;
}

} // namespace zarn
