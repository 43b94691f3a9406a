#pragma once

#include "core/path.h"
#include "records/program_values.h"

#include <functional>

namespace zarn {

class Frame;
class Store;

/// What every screen is handed, in place of globals.
struct Context {
    Frame& frame;
    Store& store; ///< the kit only carries it, for the rooms above
    ProgramValues& values;
    Path dataFolder;
    std::function<Date()> calendar; ///< tells today's date
};

} // namespace zarn
