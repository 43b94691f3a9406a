#pragma once

#include "import/importer.h"

namespace zarn {

/// The serve answer in the form that is stored and that the evaluation reads, "Yes", "No" or "N/A",
/// whether it was typed in capitals or not, or as "Y" or "N". Empty for any other answer.
std::string_view serveAnswer(std::string_view typed);

/// Presets the test date `tstname_d`, the services date `gtdate_d` and the answer `serve`.
void presetDates(ProgramValues& values, const DateQuestions& questions);

/// The date screen, which edits those three in place: what it shows stays, after "Cancel" too.
/// It takes only a serve answer that `serveAnswer` reads, and stores it in that form. True for
/// "OK".
bool askForDates(Context& context, const Importer& importer);

} // namespace zarn
