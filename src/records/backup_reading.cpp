#include "records/backup_reading.h"

#include "records/code_tables.h"

#include <algorithm>

namespace zarn {
namespace {

// The test whose scale an achievement score of `field` is on: that of its own result, or that
// which qualified the student for the summary's scores.
std::string_view testOf(const StudentField& field, const Student& student) {
    for (const AchievementResult& result : student.achievement) {
        if (field.is(student, &result.reading) || field.is(student, &result.math)) {
            return result.name;
        }
    }
    return student.dbname;
}

// An item of the pick list as it is written there, as the strength's pick list stores it.
bool isListedItem(std::string_view cell, const ValueKind& kind) {
    const std::string_view item = cell.substr(0, cell.find_last_not_of(' ') + 1);
    const Row& items = shippedItems(kind.table);
    return !item.empty() && std::ranges::find(items, item) != items.end();
}

// What a record may hold and no file is read as, which comes back as it was written.
bool isHeldAsWritten(const StudentField& field, std::string_view cell) {
    return isZeroScore(cell, field) ||
           (field.kind.holds == Holds::Strength && isListedItem(cell, field.kind));
}

std::string shown(std::string_view cell) {
    constexpr std::size_t shownCharacters = 40;
    const std::string_view value = trimmed(cell);
    const std::string_view part = left(value, shownCharacters);
    return "\"" + std::string(part) + (part.size() < value.size() ? "...\"" : "\"");
}

} // namespace

std::string readBackupCell(const StudentField& field, std::string_view title, Student& student,
                           std::string_view cell, const ReadingGround& ground) {
    // Every reader reads a blank cell as none, and most of a backup's cells are blank.
    if (cell.find_first_not_of(' ') == std::string_view::npos) {
        field.set(student, toValue({}, field.type));
        return {};
    }
    if (isHeldAsWritten(field, cell)) {
        const std::string_view value = field.kind.holds == Holds::Strength ? cell : bareCell(cell);
        field.set(student, toValue(value, field.type));
        return {};
    }
    ReadingGround here = ground;
    if (field.kind.holds == Holds::AchievementScore) {
        here.test = testOf(field, student);
    }
    const std::string_view reason = readInto(field, student, cell, here);
    if (reason.empty()) {
        return {};
    }
    if (const std::optional<Date> day =
            field.kind.holds == Holds::Date ? dayFirstDate(cell) : std::nullopt) {
        return "Written day first in column " + std::string(title) + ": " + shown(cell) +
               savedDayFirst(*day);
    }
    return std::string(reason) + " in column " + std::string(title) + ": " + shown(cell) + " (" +
           whatFieldTakes(field, here) + ").";
}

} // namespace zarn
