#pragma once

#include "print/page_frame.h"
#include "records/program_values.h"

namespace zarn {

/// The heading of a report that this district makes today.
inline Heading reportHeading(const ProgramValues& values, std::string title, Row selection = {}) {
    const std::string name = values.district.empty() ? "District" : values.district.str();
    return {name + " (" + values.disnum.str() + ")", std::move(title), std::move(selection),
            values.today};
}

} // namespace zarn
