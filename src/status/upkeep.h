// The steps of an evaluation that follow the judgement.
#pragma once

#include "records/program_values.h"
#include "records/student.h"

namespace zarn {

/// Marks a gifted student of Left District as gone, and fills in a missing strength code.
void keepUpGifted(Student& student);

/// The strength that a gifted student's qualifying results show: "E" (ELA), "M" (math), "B" (both)
/// or "U" (they do not tell).
std::string_view strengthCode(const Student& student);

/// Flags a student who is not gifted and holds a qualifying state-test result.
void flagStateTest(Student& student, const ProgramValues& values);

} // namespace zarn
