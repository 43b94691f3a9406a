// The importers of aptitude results, grade point averages and the performance task. Where there
// are two of a kind, the first matches on State ID and the second on PowerSchool ID.
#pragma once

#include "import/importer.h"

namespace zarn {

extern const Importer cogatsi, cogatps;     ///< CogAT, from the publisher's fixed-width export
extern const Importer cogattab, cogattabps; ///< CogAT, from a tab file
extern const Importer ngatsi, ngatps;       ///< NGAT, from a tab file
extern const Importer ngatsicsv, ngatpscsv; ///< NGAT, from a CSV file
extern const Importer nnattab, nnattabps;   ///< NNAT3
extern const Importer ravens10, ravens12;   ///< Raven

extern const Importer gpah;      ///< grade point averages, by PowerSchool ID
extern const Importer ptaimport; ///< performance-task results, by PowerSchool ID

} // namespace zarn
