// The corrections of the Tools Menu that reach many students at once. Each is one transaction,
// passes over the students marked deleted and evaluates nobody.
#pragma once

#include "store/store.h"

namespace zarn {

void resetFlags(Store& store);
void resetWildcards(Store& store);

/// Resets the WildCards that are exactly `code`; case counts.
void resetWildcard(Store& store, const Text<2>& code);

/// The students whose GPA clearLowGpas() clears.
std::size_t countLowGpas(const Store& store);

/// Clears each GPA that is too low to qualify, with its grade and date.
void clearLowGpas(Store& store);

/// Marks deleted the students of Left District who were last updated before `cutOff`.
void deleteLongGone(Store& store, Date cutOff, bool giftedToo, Date today);

/// Brings these deleted students back, and leaves a deletion date on nobody who is not deleted.
void recoverStudents(Store& store, const std::vector<RecordId>& ids);

} // namespace zarn
