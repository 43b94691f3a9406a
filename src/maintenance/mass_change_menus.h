#pragma once

#include "ui/context.h"

namespace zarn {

/// The Academic Mass Update/Change Menu.
void MassAcad(Context& context);

/// The Artistic Mass Update/Change Menu.
void MassArt(Context& context);

} // namespace zarn
