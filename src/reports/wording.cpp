/*
 * Turns stored values into the text that lists and profiles print, with blanks for what is
 * missing.
 */
#include "reports/wording.h"

#include "records/code_tables.h"

namespace zarn {

std::string unlessZero(std::int64_t number) {
    return number == 0 ? "" : std::to_string(number);
}

// The status engine stores the bare code, and the screens the code with its description.
std::string strengthOf(const Student& student) {
    static const std::vector<Row> strengths = shippedRows(shipped::gtmodel);
    if (beginsWithBlanks(student.gtmodel)) {
        return {};
    }
    for (const Row& row : strengths) {
        // Comparing only the beginning finds both stored forms. The first matching row wins, and a
        // code not in the table is printed as stored.
        if (student.gtmodel.beginsWith(row.front())) {
            return row.back();
        }
    }
    return student.gtmodel.str();
}

std::string scoresText(std::initializer_list<std::pair<std::string, std::string_view>> scores) {
    Row given;
    for (const auto& [label, score] : scores) {
        if (!score.empty()) {
            given.push_back(label + " " + std::string(trimmed(score)));
        }
    }
    // Blank scores were left out before joining, so no stray comma appears.
    return join(given, ", ");
}

} // namespace zarn
