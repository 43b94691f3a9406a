#pragma once

#include "exchange/export_layouts.h"
#include "ui/context.h"

namespace zarn {

/// The export screen: each Continue writes one file of the chosen range, in the layout.
void selectexport(Context& context, const ExportLayout& layout);

} // namespace zarn
