// The corrections of the Tools Menu that reach many students at once. Each is one transaction,
// passes over the students marked deleted and evaluates nobody.
#pragma once

#include "store/store.h"

namespace zarn {

/// The students whose Flag resetFlags() would clear.
std::size_t countFlagged(const Store& store);
void resetFlags(Store& store);

/// The students who hold a WildCard, which resetWildcards() would clear.
std::size_t countWildcards(const Store& store);
void resetWildcards(Store& store);

/// The students whose WildCard resetWildcard() would clear.
std::size_t countWildcard(const Store& store, const Text<2>& code);

/// Resets the WildCards that are exactly `code`; case counts. An empty code resets none.
void resetWildcard(Store& store, const Text<2>& code);

/// The students whose GPA clearLowGpas() clears.
std::size_t countLowGpas(const Store& store);

/// Clears each GPA that is too low to qualify, with its grade and date.
void clearLowGpas(Store& store);

/// The students whom deleteLongGone() would mark deleted.
std::size_t countLongGone(const Store& store, Date cutOff, bool giftedToo);

/// Marks deleted the students of Left District who were last updated before `cutOff`, and unless
/// `giftedToo`, are not gifted.
void deleteLongGone(Store& store, Date cutOff, bool giftedToo, Date today);

/// Brings these deleted students back, and leaves a deletion date on nobody who is not deleted.
/// A student whose PowerSchool ID or State ID another student now holds, or another of `ids`
/// before him, stays deleted, since an import by that ID would reach both; so does one whose school
/// has left the school list. The reason for each, naming both students, is returned.
std::vector<std::string> recoverStudents(Store& store, const std::vector<RecordId>& ids);

} // namespace zarn
