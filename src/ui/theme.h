// The look of the program, in one place: the platform's widgets and font, with scroll bar handles
// that stand out from their grooves, and one accent colour.
#pragma once

#include <string_view>

class QLabel;
class QWidget;

namespace zarn {

enum class Tone {
    Plain,
    Strong,  ///< bold
    Hint,    ///< quiet: a legend, a unit, a column's caption
    Warning, ///< what must not be overlooked
    Heading, ///< the top of a screen
    Large,   ///< a menu's title, or a single word that says it all
};

void applyTheme();

/// A label that shows `text` as it stands, never as markup. A plain text that begins with "***" is
/// a warning.
QLabel* makeLabel(std::string_view text, Tone tone = Tone::Plain);

/// The width of a text of so many characters in the widget's font.
int widthOfCharacters(const QWidget& widget, int characters);

/// The width of a name, an address or the like that fills so many characters, written in capitals
/// and rich in wide letters. A value of that length shows whole in it, unless it is nearly all Ws.
int widthOfName(const QWidget& widget, int characters);

} // namespace zarn
