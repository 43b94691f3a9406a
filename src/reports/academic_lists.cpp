/*
 * Describes two lists of students, those referred and those tested without being identified as
 * gifted, as values that hold the title, criteria, layout and workbook. The user's choices supply
 * the period and the assessment. For the second list, resultsOf turns these into result lines,
 * which serve both to select the students and to fill the layout.
 */
#include "records/code_tables.h"
#include "reports/layouts.h"
#include "reports/lists.h"
#include "reports/results.h"

#include <algorithm>

namespace zarn {
namespace {

// The results of the chosen assessment that are dated within the period.
DetailLines resultsOf(const std::string& assessment, Period period) {
    // Both tests capture by copy, so they do not depend on the arguments once resultsOf has
    // returned.
    const auto isDated = [=](const auto& result) { return period.contains(result.date); };
    const auto isWanted = [=](const auto& result) {
        return isDated(result) && isNameOf(trimmed(result.name), assessment);
    };
    if (assessment == "Any") {
        return aptitudeLines(isDated) + achievementLines(isDated) + taskLines(isDated, isDated);
    }
    if (assessment == "PTA") {
        return taskLines(isDated, isDated);
    }
    // An assessment that is not among the shipped aptitude names is looked for among the
    // achievement results.
    const bool isAptitude = std::ranges::count(shippedItems(shipped::daassess), assessment) > 0;
    return isAptitude ? aptitudeLines(isWanted) : achievementLines(isWanted);
}

StudentFields mailingColumns(bool withTasks) {
    const Student s;
    StudentFields columns = fieldsOf(s, s.psid, s.fname, s.lname, s.address, s.city, s.state, s.zip,
                                     s.guardians, s.grade, s.school, s.gtstatus, s.teacher);
    if (withTasks) {
        const StudentFields tasks = fieldsOf(s, s.ptp.verbal, s.ptp.nonverbal, s.ptp.date,
                                             s.pti.verbal, s.pti.nonverbal, s.pti.date);
        // Two from the end is just before the status, so the 12 columns become 18 and still end
        // with the status and the teacher.
        columns.insert(columns.end() - 2, tasks.begin(), tasks.end());
    }
    return columns;
}

} // namespace

StudentList academicReferrals(const ReportChoices& choices) {
    return {
        .title = "Academic Referral",
        .selection = {"Referred " + periodText(choices.dates())},
        .range = choices.range,
        .listed = allOf({where(&Student::refrd, equals(true)),
                         where(&Student::refrd_d, within(choices.dates()))}),
        .breaks = choices.breaks,
        .layout = refd(),
        .workbook = {"C:\\AcademicRef"},
    };
}

StudentList didNotQualify(const ReportChoices& choices) {
    const std::string assessment = choices.stchoice.str();
    // Tests only the start of the status, so "Met-A", "PTA" and "No" all count as not gifted.
    const Criterion notGifted = where(&Student::gtstatus, std::not_fn(beginsWith("GT")));
    return {
        .title = "Did Not Qualify",
        .selection = {"Assessment: " + assessment, "Administered " + periodText(choices.dates())},
        .range = choices.range,
        .listed = allOf({notGifted, hasAnyOf(resultsOf(assessment, choices.dates()))}),
        .counted = choices.range.takesEverySchool() ? std::nullopt : std::optional(notGifted),
        .layout = DNQ(resultsOf(assessment, choices.days())),
        .workbook = {.outname = "C:\\DNQ" + assessment,
                     .extension = "xls",
                     .columns = mailingColumns(assessment == "PTA"),
                     .comesFirst = true},
    };
}

} // namespace zarn
