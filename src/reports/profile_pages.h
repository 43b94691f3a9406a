// What the academic and the artistic profile have in common.
#pragma once

#include "print/composer.h"
#include "records/program_values.h"
#include "store/store.h"

namespace zarn {

/// Each page opens with who its student is; `compose` writes the rest.
Report profilePages(Store& store, const ProgramValues& values, std::string title,
                    std::vector<RecordId> students, void (*compose)(Composer&, const Student&));

} // namespace zarn
