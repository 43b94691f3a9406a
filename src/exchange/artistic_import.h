#pragma once

#include "exchange/loaded_rows.h"
#include "ui/context.h"

namespace zarn {

/// The artistic import menu. A refusal of a file names `items`.
void artimport(Context& context, const FileItems& items);

} // namespace zarn
