// What the two screens that show one record at a time have in common.
#pragma once

namespace zarn {

enum class Move { Next, Prior, Top, Bottom };

/// Where a record stands among those that are browsed. An only record is the last.
enum class Place { First, Between, Last };

} // namespace zarn
