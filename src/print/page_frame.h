// What every page of every report has around its body.
#pragma once

#include "core/date.h"
#include "core/text.h"
#include "print/report.h"

namespace zarn {

struct Heading {
    std::string district;
    std::string title;
    Row selection; ///< a line or two under the title, saying who is in the report
    Date date;
};

/// A page with only its heading and "Page n of m"; `index` counts from 0.
Page framedPage(const Heading& heading, Orientation orientation, std::size_t index,
                std::size_t pageCount);

/// The room that the frame leaves.
Box bodyOf(const Heading& heading, Orientation orientation);

} // namespace zarn
