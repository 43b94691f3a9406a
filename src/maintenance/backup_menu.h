#pragma once

#include "ui/context.h"

namespace zarn {

/// The Backup and Restore Menu.
void BackupRestore(Context& context);

} // namespace zarn
