/*
 * Gives the program its look and measures text for the width of fields. applyTheme installs a
 * style, a palette and a style sheet for the whole application; the sheet takes most of its
 * colours from the palette, so a change there reaches both. makeLabel turns a Tone into a font and
 * an ink for one label, on top of that palette. The style changes nothing but the handles of
 * scroll bars.
 */
#include "ui/theme.h"

#include "ui/qt_text.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>

#include <algorithm>

namespace zarn {
namespace {

// A name after # is matched against a widget's objectName, as the wait window's "card" and
// "waitmsg" are. A name changed on one side only loses its look without any error. The rule for
// #waitmsg wins over the one for QDialog because an object name is the more specific selector.
const char* const styleSheet = R"(
    #banner { background: palette(highlight); }
    #banner QLabel { color: palette(highlighted-text); }
    #card { background: palette(base); border: 1px solid palette(midlight); border-radius: 8px; }
    #aside { background: palette(alternate-base); border-radius: 6px; }
    #menuItem {
        text-align: left; padding: 6px 16px; outline: none; background: palette(window);
        border: 1px solid palette(midlight); border-radius: 5px;
    }
    #menuItem:hover { border-color: palette(highlight); background: palette(alternate-base); }
    #menuItem:focus, #menuItem:pressed {
        background: palette(highlight); color: palette(highlighted-text);
    }
    #messageLine {
        color: #7d2410; background: #fdeee8; padding: 4px 10px;
        border: 1px solid #e9bcab; border-radius: 4px;
    }
    /* Without a window manager, nothing else parts a window from the one beneath it. */
    QDialog { border: 1px solid palette(dark); }
    #waitmsg { border: none; }
    QTableView QLineEdit { border: 2px solid palette(highlight); }
    QGroupBox {
        font-weight: bold; margin-top: 0.7em; padding-top: 0.3em;
        border: 1px solid palette(midlight); border-radius: 5px;
    }
    QGroupBox::title {
        subcontrol-origin: margin; left: 8px; padding: 0 4px; color: palette(highlight);
    }
)";

// Also the palette's Highlight, so headings, focused menu items and a dragged handle share one
// colour.
const QColor accent(0x1f, 0x5f, 0x8b);
const QColor quiet(0x56, 0x61, 0x6c);
const QColor warning(0x9a, 0x34, 0x12);
const QColor handle(0x6f, 0x7a, 0x85);
const QColor handleOfDisabledBar(0xc3, 0xc9, 0xcf);

// The platform's style draws a scroll bar's handle lighter than its groove, so that the groove
// reads as the handle and the bar seems to stand at the other end of the page. This one leaves the
// groove and the arrows to it and draws a handle that is darker than the groove, darker still under
// the pointer, and in the accent while it is dragged.
class Style : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        // The cast gives null for an option of another kind. Everything but a scroll bar is left
        // to the platform's style.
        if (control != CC_ScrollBar || bar == nullptr) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // The option is const and belongs to the caller, so the handle is taken out of a copy. The
        // platform's style then draws the rest, and the handle goes on top of it.
        QStyleOptionSlider withoutHandle(*bar);
        withoutHandle.subControls &= ~SC_ScrollBarSlider;
        QProxyStyle::drawComplexControl(control, &withoutHandle, painter, widget);
        if (bar->subControls & SC_ScrollBarSlider) {
            drawHandle(*bar, *painter, widget);
        }
    }

private:
    void drawHandle(const QStyleOptionSlider& bar, QPainter& painter, const QWidget* widget) const {
        // Asked of the style rather than worked out here, so that the handle is drawn where the
        // style places it.
        const QRect slot = subControlRect(CC_ScrollBar, &bar, SC_ScrollBarSlider, widget);
        // Two pixels are left free on each side across the bar and one at each end: a vertical
        // slot of 16 by 60 gives a shape of 12 by 58, whose radius of 6 makes the ends half
        // circles.
        const QRectF shape = bar.orientation == Qt::Vertical ? slot.adjusted(2, 1, -2, -1)
                                                             : slot.adjusted(1, 2, -1, -2);
        const double radius = std::min(shape.width(), shape.height()) / 2;
        // The painter is the caller's, who may go on drawing with it, so its pen, brush and hints
        // are put back.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(inkOfHandle(bar));
        painter.drawRoundedRect(shape, radius, radius);
        painter.restore();
    }

    static QColor inkOfHandle(const QStyleOptionSlider& bar) {
        const bool isActive = (bar.activeSubControls & SC_ScrollBarSlider) != 0;
        if (!(bar.state & State_Enabled)) {
            return handleOfDisabledBar;
        }
        // Tested before the pointer's place, since a handle being dragged usually has the pointer
        // over it too. A press on the groove or an arrow leaves isActive false, and the handle
        // keeps its usual colour.
        if (isActive && (bar.state & State_Sunken)) {
            return accent;
        }
        return isActive && (bar.state & State_MouseOver) ? quiet : handle;
    }
};

void emphasise(QLabel& label, double scale) {
    QFont font = label.font();
    font.setBold(true);
    // Needs a font sized in points, as pointSizeF is -1 for one sized in pixels. A scale of 1 only
    // makes the text bold; 1.35 turns 10 points into 13.5.
    font.setPointSizeF(font.pointSizeF() * scale);
    label.setFont(font);
}

void colour(QLabel& label, const QColor& ink) {
    QPalette palette = label.palette();
    // Without a colour group this sets the ink for all of them, so a label coloured here does not
    // turn grey when disabled.
    palette.setColor(QPalette::WindowText, ink);
    label.setPalette(palette);
}

} // namespace

void applyTheme() {
    // The application takes ownership of the style. It must exist by now, because qApp is null
    // before that.
    QApplication::setStyle(new Style);
    // Qt derives the remaining roles from these two, the button's colour and the window's; the
    // lines below replace some of them.
    QPalette palette(QColor(0xf4, 0xf6, 0xf8), QColor(0xf4, 0xf6, 0xf8));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xec, 0xf3, 0xf9));
    palette.setColor(QPalette::Midlight, QColor(0xd2, 0xd9, 0xe0));
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(0x8c, 0x96, 0xa0));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, QColor(0x1c, 0x24, 0x2c));
        // Must follow the line above, which sets the role in every group and would overwrite the
        // disabled colour.
        palette.setColor(QPalette::Disabled, role, QColor(0x9a, 0xa3, 0xac));
    }
    QApplication::setPalette(palette);
    qApp->setStyleSheet(styleSheet);
}

QLabel* makeLabel(std::string_view text, Tone tone) {
    // Has no parent yet: the caller must put it into a layout or give it one.
    auto* label = new QLabel(toQt(text));
    // By default QLabel guesses, and would take a text with tags in it for markup.
    label->setTextFormat(Qt::PlainText);
    // Only a Plain text is raised to a warning; any other tone is kept, even before "***".
    switch (tone == Tone::Plain && text.starts_with("***") ? Tone::Warning : tone) {
    case Tone::Plain:
        break;
    case Tone::Strong:
        emphasise(*label, 1);
        break;
    case Tone::Hint:
        colour(*label, quiet);
        break;
    case Tone::Warning:
        emphasise(*label, 1);
        colour(*label, warning);
        break;
    case Tone::Heading:
        emphasise(*label, 1.35);
        colour(*label, accent);
        break;
    case Tone::Large:
        emphasise(*label, 1.7);
        colour(*label, accent);
        break;
    }
    return label;
}

int widthOfCharacters(const QWidget& widget, int characters) {
    // A short text may be all capitals; in a longer one, wide and narrow letters even out.
    const QFontMetrics metrics = widget.fontMetrics();
    // The fixed extra counts most where the text is short: with a zero 7 pixels wide and an i 3,
    // one character gets 13 pixels and thirty get 216.
    return characters * metrics.horizontalAdvance('0') + metrics.horizontalAdvance('i') * 2;
}

int widthOfName(const QWidget& widget, int characters) {
    // Rosters often come in capitals, which are wider than a name in lower case, and the Ms and Ws
    // of this one make it wider than most.
    const QString name = "MONTGOMERY-WOODWARD, WANDA MAE ";
    QString text;
    // Repeated until it is long enough, then cut: 40 characters take two rounds of the 31 and lose
    // the last 22.
    while (text.size() < characters) {
        text += name;
    }
    text.truncate(characters);
    return widget.fontMetrics().horizontalAdvance(text);
}

} // namespace zarn
