// A report is never held whole: it is a page count and a function that makes page n, so that the
// profiles of a whole district open as quickly as one. Lengths are points (1/72 inch) from the top
// left corner of a US Letter sheet.
//
// Reports are made by listReport (print/list.h) or composedReport (print/composer.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zarn {

enum class Orientation { Portrait, Landscape };
enum class Align { Left, Centre, Right };

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
};

constexpr Box sheetOf(Orientation orientation) {
    return orientation == Orientation::Portrait ? Box{0, 0, 612, 792} : Box{0, 0, 792, 612};
}

/// What a text is on its page, which decides its size, weight and ink.
enum class TextRole {
    District,
    Title,
    Margin, ///< the selection, the date and the page number
    Subject,
    Section,
    ColumnHeading,
    Cell,
    Total,
    Label,
    Value,
    Prose,
    Note,
};

/// A text never leaves its box; print/typesetter.h tells how it is made to fit.
struct PlacedText {
    Box box;
    std::string text;
    TextRole role = TextRole::Cell;
    Align align = Align::Left;
    double scale = 1; ///< of its role's size
};

/// A line along the top of a box without height, or the side of one without width.
struct Rule {
    Box along;
    bool strong = false;
};

struct Shade {
    Box box;
    bool strong = false;
};

struct Page {
    std::vector<Shade> shades;
    std::vector<Rule> rules;
    std::vector<PlacedText> texts;
};

struct Report {
    std::string title;
    Orientation orientation = Orientation::Portrait;
    std::size_t pageCount = 0; ///< at least 1

    /// Counted from 0. It may read the store, and so may throw a Failure.
    std::function<Page(std::size_t index)> page;
};

} // namespace zarn
