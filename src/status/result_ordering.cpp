#include "status/result_ordering.h"

#include "records/scores.h"

#include <algorithm>

namespace zarn {
namespace {

// A lower key ranks higher; this one ranks last.
constexpr int emptySlot = 0;

bool isWithinFiveGrades(int gradesBack) {
    return gradesBack >= 0 && gradesBack <= 5;
}

// High scores 1 to 6, by grades back; other scores 7 to 12; anything older, or from above, 13.
int priorityKey(const AptitudeResult& result, int gradesBack, const ProgramValues&) {
    if (!isWithinFiveGrades(gradesBack)) {
        return 13;
    }
    return (gradeValue(result.grade) > 1 && scoresHigh(result) ? 1 : 7) + gradesBack;
}

// Recent high scores 1 to 3; others 4 to 9, by grades back; anything older, or from above, 10.
int priorityKey(const AchievementResult& result, int gradesBack, const ProgramValues& values) {
    if (result.isStateTest()) {
        if (gradesBack <= 2 && meetsCut(result, reporting_year::stateTestCuts)) {
            return gradesBack < 0 ? 3 : 1 + gradesBack;
        }
    } else if (gradeValue(result.grade) > 1 && scoresHigh(result)) {
        if (gradesBack == 0 || result.date >= values.ddzarn1) {
            return 1;
        }
        if (gradesBack == 1 || result.date >= values.ddzarn2) {
            return 2;
        }
        if (gradesBack == 2) {
            return 3;
        }
    }
    return isWithinFiveGrades(gradesBack) ? 4 + gradesBack : 10;
}

// Sorts the slots, empties the entry slot and returns the keys as the sort left them.
template <class Result, std::size_t Count>
std::array<int, Count> fileResults(std::array<Result, Count>& slots, int currentGrade,
                                   const ProgramValues& values) {
    std::array<int, Count> keys{};
    std::ranges::transform(slots, keys.begin(), [&](const Result& result) {
        return result.date < reporting_year::testWindow.first
                   ? emptySlot
                   : priorityKey(result, currentGrade - gradeValue(result.grade), values);
    });

    // Not a stable sort, on purpose: among equal ranks this exchange order decides which result
    // is dropped.
    for (std::size_t i = 0; i + 1 < Count; ++i) {
        for (std::size_t j = Count - 1; j > i; --j) {
            if (keys[j] != emptySlot && (keys[j] <= keys[i] || keys[i] == emptySlot)) {
                std::swap(slots[i], slots[j]);
                // The last comparison leaves its keys in place, and stored records show that.
                if (i + 2 < Count) {
                    std::swap(keys[i], keys[j]);
                }
            }
        }
    }
    slots.back() = {};
    return keys;
}

} // namespace

void statchkb(Student& student, const ProgramValues& values) {
    const int grade = gradeValue(student.grade);
    fileResults(student.aptitude, grade, values);
    std::ranges::copy(fileResults(student.achievement, grade, values), student.sq.begin());
}

} // namespace zarn
