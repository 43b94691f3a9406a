// Pages of fixed content are written from top to bottom, without a single measure:
//
//     composedReport(heading, Orientation::Portrait, 1, [](Composer& page, std::size_t) {
//         page.section("Reporter");
//         page.facts({{"Name", name}, {"Phone", phone}}, 2);
//         page.table({.columns = {{"Grade", 2}, {"Served", 1, Align::Right}},
//                     .rows = {{{"3", "12"}}, {{"Total", "12"}, RowKind::Total}}});
//     });
#pragma once

#include "print/page_frame.h"
#include "print/table.h"

namespace zarn {

struct Fact {
    std::string label;
    std::string value;
    std::size_t places = 1; ///< of those on its line, for a long value
};

class Composer {
public:
    static constexpr double sectionHeight = 18;
    static constexpr double factHeight = 14;

    explicit Composer(const Box& body) : body_(body), room_(body) {}

    /// Whom the page is about, in large type, with `aside` at the right.
    void subject(std::string_view text, std::string_view aside = {});

    /// A title, set apart from what stands above it, with `aside` at the right.
    void section(std::string_view title, std::string_view aside = {});

    /// Labels with their values, `places` of them to a line.
    void facts(const std::vector<Fact>& facts, std::size_t places);

    void table(const PrintedTable& table);

    /// Text that takes as many lines as it needs; a note is small and quiet.
    void paragraph(std::string_view text) { wrapped(text, TextRole::Prose); }
    void note(std::string_view text) { wrapped(text, TextRole::Note); }

    void gap(double points = 6) { room_.y += points; }

    /// Shares the width evenly among `count` parts, each written by `compose`, and goes on under
    /// the longest.
    void sideBySide(std::size_t count, const std::function<void(std::size_t part)>& compose);

    /// Adds what was written to the page. More than the body holds is made smaller as a whole.
    void moveOnto(Page& page);

private:
    void titleLine(std::string_view text, std::string_view aside, TextRole role, double height);
    void wrapped(std::string_view text, TextRole role);

    Box body_;
    Box room_; ///< its top is where the next thing goes
    Page written_;
};

/// `compose` writes the body of a page each time that page is wanted, so it must own what it reads
/// (the store apart).
Report composedReport(Heading heading, Orientation orientation, std::size_t pageCount,
                      std::function<void(Composer& page, std::size_t index)> compose);

} // namespace zarn
