/*
 * Lays out a page's content from top to bottom. Each piece is placed at the top of the remaining
 * room, which then moves down by the height used, while the boxes collect in a page of their own.
 * Only when the content is complete is it moved onto the framed page, squeezed if it ran past the
 * body. A report repeats this with a new composer for each page it is asked for.
 */
#include "print/composer.h"

#include "print/typesetter.h"

#include <algorithm>

namespace zarn {
namespace {

constexpr double inset = 3; // as a table's cells have it
constexpr double gutter = 18;

} // namespace

void Composer::subject(std::string_view text, std::string_view aside) {
    titleLine(text, aside, TextRole::Subject, 22);
}

void Composer::section(std::string_view title, std::string_view aside) {
    // The space is left out at the top of the body, so a page that opens with a section starts
    // flush.
    if (room_.y > body_.y) {
        gap(8);
    }
    titleLine(title, aside, TextRole::Section, sectionHeight);
    // titleLine has already moved the room down, so this rule of no height lies directly under the
    // title.
    written_.rules.push_back({{room_.x, room_.y, room_.width, 0}});
}

// Works in two passes: the first assigns lines and columns and measures the labels, the second
// places the boxes, since a column's label width is known only after its last label. `places` must
// be at least 1, and no fact may ask for more than that.
void Composer::facts(const std::vector<Fact>& facts, std::size_t places) {
    struct Place {
        std::size_t line;
        std::size_t column;
    };
    const Typesetter typesetter;
    const double width = room_.width / places;
    std::vector<Place> taken;
    std::vector<double> labelWidths(places); // the values of a column line up
    Place next{};
    for (const Fact& fact : facts) {
        // With 3 places to a line, two facts of 2 places each don't fit together, so the second
        // starts a new line.
        if (next.column + fact.places > places) {
            next = {next.line + 1, 0};
        }
        taken.push_back(next);
        const double needed = typesetter.widthOf(fact.label, TextRole::Label) + 8;
        // The width only grows, up to three quarters of a column: in a column 100 wide, needs of
        // 68, 40 and 90 give 68, 68 and 75.
        labelWidths[next.column] = std::clamp(needed, labelWidths[next.column], width * 0.75);
        next.column += fact.places;
    }

    for (std::size_t i = 0; i < facts.size(); ++i) {
        const double labelWidth = labelWidths[taken[i].column];
        const Box label{room_.x + taken[i].column * width + inset,
                        room_.y + 2 + taken[i].line * factHeight, labelWidth, factHeight};
        // The value takes what the label leaves of its places, less the inset at either side.
        const Box value{label.right(), label.y, facts[i].places * width - labelWidth - 2 * inset,
                        factHeight};
        written_.texts.push_back({label, facts[i].label, TextRole::Label});
        written_.texts.push_back({value, facts[i].value, TextRole::Value});
    }
    // `next.line` counts from 0, so facts on three lines take 2 + 3 * 14 = 44 points.
    gap(facts.empty() ? 0 : 2 + (next.line + 1) * factHeight);
}

void Composer::table(const PrintedTable& table) {
    gap(placeTable(written_, room_, table));
}

void Composer::sideBySide(std::size_t count, const std::function<void(std::size_t)>& compose) {
    const Box whole = room_;
    // The gutter is added once because the last part has none after it: a width of 500 in two
    // parts gives a step of 259 and parts 241 wide, the second ending at 500.
    const double step = (whole.width + gutter) / count;
    double bottom = whole.y;
    for (std::size_t part = 0; part < count; ++part) {
        // Each part starts again at the common top; the lowest point reached is kept in `bottom`.
        room_ = {whole.x + part * step, whole.y, step - gutter};
        compose(part);
        bottom = std::max(bottom, room_.y);
    }
    room_ = {whole.x, bottom, whole.width};
}

void Composer::moveOnto(Page& page) {
    // Content that fits keeps scale 1 and is never enlarged. In a body of 600, content 750 high
    // gets 0.8.
    const double scale = body_.height / std::max(body_.height, room_.y - body_.y);
    const auto squeezed = [&](const Box& box) {
        // Only heights and vertical positions shrink; the scale goes along with each text for its
        // type.
        return Box{box.x, body_.y + (box.y - body_.y) * scale, box.width, box.height * scale};
    };
    for (const Shade& shade : written_.shades) {
        page.shades.push_back({squeezed(shade.box), shade.strong});
    }
    for (const Rule& rule : written_.rules) {
        page.rules.push_back({squeezed(rule.along), rule.strong});
    }
    for (PlacedText& text : written_.texts) {
        // The strings are moved out, so this can be done only once for a composer.
        page.texts.push_back(
            {squeezed(text.box), std::move(text.text), text.role, text.align, scale});
    }
}

void Composer::titleLine(std::string_view text, std::string_view aside, TextRole role,
                         double height) {
    const double width = room_.width - 2 * inset;
    // The aside gets its measured width and some space, but at most half the line, so that the
    // title keeps the rest.
    const double asideWidth =
        aside.empty() ? 0 : std::min(Typesetter().widthOf(aside, TextRole::Value) + 12, width / 2);
    const Box box{room_.x + inset, room_.y, width - asideWidth, height};
    written_.texts.push_back({box, std::string(text), role});
    if (!aside.empty()) {
        written_.texts.push_back({{box.right(), box.y, asideWidth, height},
                                  std::string(aside),
                                  TextRole::Value,
                                  Align::Right});
    }
    gap(height);
}

void Composer::wrapped(std::string_view text, TextRole role) {
    const double width = room_.width - 2 * inset;
    // Measured at the same width as the box below, so that the height covers the lines the text
    // wraps to.
    const double height = Typesetter().heightOf(text, role, width);
    gap(3);
    written_.texts.push_back({{room_.x + inset, room_.y, width, height}, std::string(text), role});
    gap(height);
}

Report composedReport(Heading heading, Orientation orientation, std::size_t pageCount,
                      std::function<void(Composer&, std::size_t)> compose) {
    // The title is read here, before the next statement moves the heading into the page function.
    Report report{heading.title, orientation, pageCount};
    report.page = [heading = std::move(heading), orientation, pageCount,
                   compose = std::move(compose)](std::size_t index) {
        // A new composer for each call keeps pages independent, so they can be asked for in any
        // order and more than once.
        Composer composer(bodyOf(heading, orientation));
        compose(composer, index);
        Page page = framedPage(heading, orientation, index, pageCount);
        composer.moveOnto(page);
        return page;
    };
    return report;
}

} // namespace zarn
