#pragma once

#include "ui/menu.h"

namespace zarn {

/// The two forms of the roster, which a refusal of the one form names to the other.
extern const ItemPath tabRosterItem;
extern const ItemPath commaRosterItem;

/// The menu "Import/Export Selections", the way to every import and to the exports.
void exptmenu(Context& context);

} // namespace zarn
