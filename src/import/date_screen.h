#pragma once

#include "import/importer.h"

namespace zarn {

/// Presets the test date `tstname_d`, the services date `gtdate_d` and the answer `serve`.
void presetDates(ProgramValues& values, const DateQuestions& questions);

/// The date screen, which edits those three in place: what it shows stays, after "Cancel" too.
/// True for "OK".
bool askForDates(Context& context, const Importer& importer);

} // namespace zarn
