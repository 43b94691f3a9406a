// The importers of achievement results. Where there are two of a kind, the first matches on State
// ID and the second on PowerSchool ID.
#pragma once

#include "import/importer.h"

namespace zarn {

// One tab file with both scores
extern const Importer ktea3, ktea3ps;   ///< KTEA-3
extern const Importer parcc, parccps;   ///< PARCC
extern const Importer sb, sbps;         ///< Smarter Balanced
extern const Importer stan10, stan10ps; ///< Stanford 10
extern const Importer wjiv, wjivps;     ///< WJ-IV
extern const Importer star, starps;     ///< STAR

extern const Importer itbssi;               ///< Iowa, from the fixed-width export, by State ID
extern const Importer mapfcsvcsi, mapfcsvc; ///< MAP's combined file
extern const Importer scready25, scready24; ///< SC READY of two springs, both by State ID

// Two files: a step that loads the reading file, and a Math step that imports both
extern const Importer ireadyfimport, ireadywimport, ireadysimport; ///< i-Ready ELA, by season
extern const Importer ireadyfimportmasi, ireadyfimportma;          ///< i-Ready Math, Fall
extern const Importer ireadywimportmasi, ireadywimportma;          ///< i-Ready Math, Winter
extern const Importer ireadysimportmasi, ireadysimportma;          ///< i-Ready Math, Spring
extern const Importer starimportsi, starimport;                    ///< STAR Read/ELA
extern const Importer starimportmasi, starimportma;                ///< STAR Math

} // namespace zarn
