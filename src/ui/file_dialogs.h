// Both dialogs return nothing when they are cancelled; the operation then ends quietly.
#pragma once

#include "ui/context.h"

#include <optional>

namespace zarn {

std::optional<Path> chooseFileToOpen(Context& context);

/// Offers `defaultName` with the extension, which is also added to a typed name that has none. A
/// default name on a drive ("C:\DNQ") stands as it is on Windows and is offered in the documents
/// folder elsewhere. Choosing one of the program's own data files is a Failure.
std::optional<Path> chooseFileToSave(Context& context, std::string_view prompt,
                                     std::string_view defaultName, std::string_view extension);

/// Throws the Failure that keeps an output from replacing one of the program's own data files.
void refuseOwnDataFile(const Context& context, const Path& file);

} // namespace zarn
