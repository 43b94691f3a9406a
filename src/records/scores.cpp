#include "records/scores.h"

#include <algorithm>

namespace zarn {

bool scoresHigh(const AptitudeResult& result) {
    return std::max({numericValue(result.composite), numericValue(result.verbal),
                     numericValue(result.nonverbal), numericValue(result.quantitative)}) > 92;
}

bool scoresHigh(const AchievementResult& result) {
    return std::max(numericValue(result.reading), numericValue(result.math)) > 93;
}

bool meetsCut(const AchievementResult& result, std::span<const reporting_year::YearCuts> table) {
    const int grade = gradeValue(result.grade);
    const auto row = std::ranges::find(table, result.date.year(), &reporting_year::YearCuts::year);
    if (row == table.end() || grade < 3 || grade > 8) {
        return false;
    }
    const reporting_year::Cut cut = row->grades3To8[grade - 3];
    return numericValue(result.reading) >= cut.ela || numericValue(result.math) >= cut.math;
}

} // namespace zarn
