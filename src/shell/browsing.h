// What the two screens that show one record at a time have in common.
#pragma once

#include "records/student.h"

#include <optional>

namespace zarn {

enum class Move { Next, Prior, Top, Bottom };

/// Where a record stands among those that are browsed. A move toward an end on which it stands
/// leads nowhere.
enum class Place { First, Between, Last, Only };

/// The place of `id` among records that run from `first` to `last`. One that is neither stands
/// between them, as a record does that has just been edited out of those browsed.
inline Place placeOf(RecordId id, std::optional<RecordId> first, std::optional<RecordId> last) {
    if (id == first) {
        return id == last ? Place::Only : Place::First;
    }
    return id == last ? Place::Last : Place::Between;
}

} // namespace zarn
