// How the lists and the profiles put a student's values into words.
#pragma once

#include "records/student.h"

namespace zarn {

/// Blank for 0, which stands for no ID and for no Form A year.
std::string unlessZero(std::int64_t number);

/// "Both ELA and Math"; blank for a student without a strength.
std::string strengthOf(const Student& student);

/// "Total 97, V 95", without the scores that are blank.
std::string scoresText(std::initializer_list<std::pair<std::string, std::string_view>> scores);

} // namespace zarn
