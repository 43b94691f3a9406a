/*
 * Places the district, date, title and selection above a report's body and the page number below
 * it. headingBottom serves both functions, so the body starts 8 points under the strong rule that
 * framedPage draws. Positions are only recorded here; painting comes later.
 */
#include "print/page_frame.h"

namespace zarn {
namespace {

constexpr double margin = 36; // within what every office printer reaches
constexpr double lineHeight = 13;
constexpr double titleHeight = 23;
constexpr double cornerWidth = 130;

// With two selection lines this is 36 + 23 + 3 * 13 + 4 = 102. framedPage steps down through the
// same heights, so a change to one needs the same change in the other.
double headingBottom(const Heading& heading) {
    return margin + titleHeight + lineHeight * (1.0 + heading.selection.size()) + 4;
}

} // namespace

Page framedPage(const Heading& heading, Orientation orientation, std::size_t index,
                std::size_t pageCount) {
    const Box body = bodyOf(heading, orientation);
    Page page;
    const auto addWithCorner = [&](double y, const std::string& text, TextRole role,
                                   const std::string& corner) {
        page.texts.push_back({{body.x, y, body.width - cornerWidth, lineHeight}, text, role});
        page.texts.push_back({{body.right() - cornerWidth, y, cornerWidth, lineHeight},
                              corner,
                              TextRole::Margin,
                              Align::Right});
    };

    addWithCorner(margin, heading.district, TextRole::District, heading.date.text());
    double y = margin + lineHeight;
    page.texts.push_back({{body.x, y, body.width, titleHeight}, heading.title, TextRole::Title});
    y += titleHeight;
    for (const std::string& line : heading.selection) {
        page.texts.push_back({{body.x, y, body.width, lineHeight}, line, TextRole::Margin});
        y += lineHeight;
    }
    page.rules.push_back({{body.x, headingBottom(heading), body.width, 0}, true});

    page.rules.push_back({{body.x, body.bottom() + 6, body.width, 0}});
    addWithCorner(body.bottom() + 8, "Gifted and Talented Program", TextRole::Margin,
                  "Page " + std::to_string(index + 1) + " of " + std::to_string(pageCount));
    return page;
}

Box bodyOf(const Heading& heading, Orientation orientation) {
    const Box sheet = sheetOf(orientation);
    const double top = headingBottom(heading) + 8;
    // A longer selection shortens the body from above, while its bottom stays put: on an upright
    // sheet with two selection lines it runs from 110 to 741.
    return {margin, top, sheet.width - 2 * margin, sheet.height - margin - lineHeight - 2 - top};
}

} // namespace zarn
