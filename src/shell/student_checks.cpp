#include "shell/student_checks.h"

#include "core/code_page.h"
#include "records/reporting_year.h"
#include "records/student_fields.h"
#include "store/record_rules.h"
#include "ui/entry.h"
#include "ui/prompts.h"

#include <algorithm>
#include <array>

namespace zarn {
namespace {

const std::string hint(takeBackHint);

// The rules that the screens ask of a value beyond what its field's reader reads in it.
enum class Rule {
    None,
    AchievementTest,
    SchoolCode,
    PowerSchoolId,
    StateId,
    DateOfData,
    ReferralDate,
    ResultDate,
    StatusDate,
};

// A field's rule, with the fields of its row that the rule or the reading asks.
struct RulesOfField {
    Rule rule = Rule::None;
    const TestName* test = nullptr;                    ///< an achievement score's row's test
    std::array<const Score*, 2> scores{};              ///< a test's reading and math scores
    Period window = reporting_year::performanceWindow; ///< a result date's
};

// What a field holds is the field list's to say; what is found here is how it stands to its row.
RulesOfField rulesOf(Student& s, const FieldRef& field) {
    const auto is = [&](auto& member) { return field == FieldRef(member); };
    using reporting_year::performanceWindow;
    using reporting_year::testWindow;
    for (AptitudeResult& result : s.aptitude) {
        if (is(result.date)) {
            return {.rule = Rule::ResultDate, .window = testWindow};
        }
    }
    for (AchievementResult& result : s.achievement) {
        if (is(result.reading) || is(result.math)) {
            return {.test = &result.name};
        }
        if (is(result.name)) {
            return {.rule = Rule::AchievementTest, .scores = {&result.reading, &result.math}};
        }
        if (is(result.date)) {
            return {.rule = Rule::ResultDate, .window = testWindow};
        }
    }
    for (TaskResult* task : {&s.ptp, &s.pti}) {
        if (is(task->date)) {
            return {.rule = Rule::ResultDate, .window = performanceWindow};
        }
    }
    // The summaries of the results that qualified the student, which no evaluation removes.
    if (is(s.dber) || is(s.dbm)) {
        return {.test = &s.dbname};
    }
    if (is(s.dbname)) {
        return {.rule = Rule::AchievementTest, .scores = {&s.dber, &s.dbm}};
    }
    if (is(s.pd_gr_d)) {
        return {.rule = Rule::ResultDate, .window = performanceWindow};
    }
    if (is(s.sch_code)) {
        return {Rule::SchoolCode};
    }
    if (is(s.psid)) {
        return {Rule::PowerSchoolId};
    }
    if (is(s.stateid)) {
        return {Rule::StateId};
    }
    if (is(s.l_update)) {
        return {Rule::DateOfData};
    }
    if (is(s.refrd_d)) {
        return {Rule::ReferralDate};
    }
    if (is(s.zarn_date)) {
        return {Rule::StatusDate};
    }
    return {};
}

// The field of the student's list that `field` is bound to, if it is one.
const StudentField* listedField(Student& student, const FieldRef& field) {
    const auto listed = std::ranges::find_if(
        studentFields(), [&](const StudentField& each) { return each.in(student) == field; });
    return listed == studentFields().end() ? nullptr : &*listed;
}

std::string capitalised(std::string text) {
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') {
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    }
    return text;
}

// The scores were typed for the test that the row named, or for the one that it is to name.
std::string objectionToTest(const Student& student, std::string_view name,
                            const std::array<const Score*, 2>& scores) {
    const ReadingGround ground{.test = trimmed(name)};
    for (const auto& [score, what] :
         {std::pair{scores[0], "reading"}, std::pair{scores[1], "math"}}) {
        const StudentField& field = fieldOf(student, score);
        if (readValue(field, *score, ground).isRefused()) {
            return capitalised(whatFieldTakes(field, ground)) + ", but the " + what + " score is " +
                   score->str() + ". Choose the test that gave the scores, or empty them first.";
        }
    }
    return {};
}

// Every student belongs to a school of the district, or to Left District. What the code must be
// is its reader's to say.
std::string objectionToNoSchool(std::string_view code) {
    if (!beginsWithBlanks(code)) {
        return {};
    }
    return std::string(noSchool) + ": every student belongs to a school of the district, or to " +
           "Left District, " + std::string(leftDistrictCode) + "." + hint;
}

// A refusal of the record's rules begins with the field as the screen shows it, unless the rule's
// own words begin so: "PS ID: PowerSchool ID 4013 is Bo Baker's.", "State ID 5550002 is ...".
std::string naming(std::string_view label, const std::string& reason) {
    const bool named = label.empty() || upper(reason).starts_with(upper(label) + " ");
    return (named ? "" : std::string(label) + ": ") + reason + hint;
}

// An ID belongs to one student, deleted students counted, since they can be recovered.
std::string objectionToTakenId(const Student& student, Key key, std::int64_t id,
                               std::string_view label, const Store& store) {
    const std::string held = objectionToHeldId(store.gtdata, student.id, key, id);
    return held.empty() ? held : naming(label, held + ".");
}

std::string objectionToPsid(const Student& student, std::int64_t psid, std::string_view label,
                            const Store& store) {
    if (psid <= 999) {
        return "A PS ID is a number from 1000 to 999999999999." + hint;
    }
    return objectionToTakenId(student, Key::PowerSchoolId, psid, label, store);
}

// The record's dates that can't have happened yet, whichever of them the field is.
std::string objectionToLateDate(Student& student, const FieldRef& field, Date date,
                                std::string_view label, Date today) {
    std::string reason;
    forEachDateUpToToday(student, [&](std::string_view name, Date& member) {
        if (reason.empty() && field == FieldRef(member) && !date.empty() && date > today) {
            reason = naming(label, lateDateReason({name, date}, today));
        }
    });
    return reason;
}

// The referral list and Form A find a referral by its date.
std::string objectionToReferralDate(const Student& student, Date date) {
    return student.refrd && date.empty()
               ? "The student is marked referred, and the referral list and Form A count a "
                 "referral by its date, so it can't be empty." +
                     hint
               : "";
}

// The referral, among the rows that a student can't be left without.
constexpr std::string_view referral = "The referral";

// A row of results as the screen names it, with the fields that an evaluation asks of it before it
// keeps it; or the referral, which the lists ask a date of.
struct ScoredRow {
    std::string name;
    bool holdsScore;
    std::optional<FieldRef> testName;
    FieldRef date;
};

template <class Results, class HoldsScore>
void addRows(std::vector<ScoredRow>& rows, std::string_view kind, Results& results,
             HoldsScore holdsScore) {
    for (std::size_t i = 0; i < results.size(); ++i) {
        const std::string row = i + 1 == results.size() ? "Enter->" : std::to_string(i + 1);
        rows.push_back({std::string(kind) + " row " + row, holdsScore(results[i]), results[i].name,
                        results[i].date});
    }
}

std::vector<ScoredRow> scoredRows(Student& student, bool showsColumnG) {
    std::vector<ScoredRow> rows;
    addRows(rows, "Aptitude", student.aptitude, [=](const AptitudeResult& result) {
        return !result.composite.empty() || !result.verbal.empty() || !result.nonverbal.empty() ||
               !result.quantitative.empty() || (showsColumnG && !result.other.empty());
    });
    addRows(rows, "Achievement", student.achievement, [](const AchievementResult& result) {
        return !result.reading.empty() || !result.math.empty();
    });
    rows.push_back({"the GPA", !student.pd_gr.empty(), std::nullopt, student.pd_gr_d});
    for (const auto& [name, task] : {std::pair{"Performance Task Pri", &student.ptp},
                                     {"Performance Task Int", &student.pti}}) {
        rows.push_back(
            {name, !task->verbal.empty() || !task->nonverbal.empty(), std::nullopt, task->date});
    }
    rows.push_back({std::string(referral), student.refrd, std::nullopt, student.refrd_d});
    return rows;
}

bool isEmpty(const FieldRef& field) {
    return beginsWithBlanks(toText(field.get()));
}

std::optional<UnkeptResult> unkeptIn(const ScoredRow& row) {
    if (!row.holdsScore) {
        return std::nullopt;
    }
    if (isEmpty(row.date)) {
        return UnkeptResult{row.name, "date", row.date};
    }
    if (row.testName && isEmpty(*row.testName)) {
        return UnkeptResult{row.name, "test name", *row.testName};
    }
    return std::nullopt;
}

} // namespace

std::optional<TypedReading> readTyped(Student& student, const FieldRef& field,
                                      std::string_view typed, std::string_view label,
                                      const Surroundings& around) {
    const StudentField* listed = listedField(student, field);
    if (!listed) {
        return std::nullopt;
    }
    std::vector<School> schools;
    ReadingGround ground;
    if (listed->kind.holds == Holds::SchoolCode || listed->kind.holds == Holds::SchoolNumber) {
        schools = around.store.school.all();
        ground.schools = schools;
        ground.district = around.store.district().value_or(District{}).dis_num;
    }
    if (const TestName* test = rulesOf(student, field).test) {
        ground.test = trimmed(*test);
    }
    return zarn::readTyped(*listed, typed, label, ground);
}

std::string objectionToValue(Student& student, const FieldRef& field, const Value& value,
                             std::string_view label, const Surroundings& around) {
    if (field.type() == FieldType::Date) {
        if (std::string late =
                objectionToLateDate(student, field, std::get<Date>(value), label, around.today);
            !late.empty()) {
            return late;
        }
    }
    const RulesOfField of = rulesOf(student, field);
    switch (of.rule) {
    case Rule::None:
        return {};
    case Rule::AchievementTest:
        return objectionToTest(student, toText(value), of.scores);
    case Rule::SchoolCode:
        return objectionToNoSchool(toText(value));
    case Rule::PowerSchoolId:
        return objectionToPsid(student, std::get<std::int64_t>(value), label, around.store);
    case Rule::StateId:
        return objectionToTakenId(student, Key::StateId, std::get<std::int64_t>(value), label,
                                  around.store);
    case Rule::DateOfData:
        return refusingDateOfDataAfter(
            around.today, "the student would be kept out of every move to Left District")(value);
    case Rule::ReferralDate:
        return objectionToReferralDate(student, std::get<Date>(value));
    case Rule::ResultDate:
        return objectionToResultDate(std::get<Date>(value), of.window);
    case Rule::StatusDate: {
        const std::string beyond = objectionToStatusDate(std::get<Date>(value));
        return beyond.empty() ? beyond : naming(label, beyond);
    }
    }
    return {};
}

std::optional<UnkeptResult> unkeptResult(Student& student, bool showsColumnG) {
    for (const ScoredRow& row : scoredRows(student, showsColumnG)) {
        if (std::optional<UnkeptResult> unkept = unkeptIn(row)) {
            return unkept;
        }
    }
    return std::nullopt;
}

std::string objectionToResultDate(Date date, Period window) {
    return date.empty() || window.contains(date)
               ? ""
               : reporting_year::keptOnlyWithin(window) + std::string(takeBackHint);
}

// A row that lacked its date or test name before the change is left as it was.
std::string objectionToChange(Student& before, Student& after, bool showsColumnG) {
    const std::vector<ScoredRow> was = scoredRows(before, showsColumnG);
    const std::vector<ScoredRow> is = scoredRows(after, showsColumnG);
    for (std::size_t i = 0; i < is.size(); ++i) {
        if (const std::optional<UnkeptResult> unkept = unkeptIn(is[i]);
            unkept && !unkeptIn(was[i])) {
            return unkept->why();
        }
    }
    return {};
}

std::string UnkeptResult::why() const {
    if (row == referral) {
        return "The student is marked referred but the referral has no date, and the referral "
               "list and Form A count a referral by its date. Enter it, or set Referred to F.";
    }
    return row + " holds a score but no " + std::string(lack) +
           ", and an evaluation would remove it. Enter it, or empty the row.";
}

} // namespace zarn
