#include "shell/student_checks.h"

#include "core/readers.h"
#include "records/reporting_year.h"
#include "ui/entry.h"
#include "ui/prompts.h"

#include <array>

namespace zarn {
namespace {

const std::string hint(takeBackHint);

// The kinds of value that the screens read by a reader, or judge by a rule of their own.
enum class Kind {
    Other,
    AptitudeScore,
    TaskScore,
    AchievementScore,
    AchievementTest,
    Grade,
    Gpa,
    SchoolCode,
    PowerSchoolId,
    StateId,
    DateOfData,
    ReferralDate,
    ResultDate,
};

// A field's kind, with the fields of its row that the kind's rule asks.
struct KindOfField {
    Kind kind = Kind::Other;
    const TestName* test = nullptr;                    ///< an achievement score's test
    std::array<const Score*, 2> scores{};              ///< a test's reading and math scores
    Period window = reporting_year::performanceWindow; ///< a result date's
};

KindOfField kindOfField(Student& s, const FieldRef& field) {
    const auto is = [&](auto& member) { return field == FieldRef(member); };
    using reporting_year::performanceWindow;
    using reporting_year::testWindow;
    for (AptitudeResult& result : s.aptitude) {
        if (is(result.composite) || is(result.verbal) || is(result.nonverbal) ||
            is(result.quantitative) || is(result.other)) {
            return {Kind::AptitudeScore};
        }
        if (is(result.grade)) {
            return {Kind::Grade};
        }
        if (is(result.date)) {
            return {.kind = Kind::ResultDate, .window = testWindow};
        }
    }
    for (AchievementResult& result : s.achievement) {
        if (is(result.reading) || is(result.math)) {
            return {.kind = Kind::AchievementScore, .test = &result.name};
        }
        if (is(result.name)) {
            return {.kind = Kind::AchievementTest, .scores = {&result.reading, &result.math}};
        }
        if (is(result.grade)) {
            return {Kind::Grade};
        }
        if (is(result.date)) {
            return {.kind = Kind::ResultDate, .window = testWindow};
        }
    }
    for (TaskResult* task : {&s.ptp, &s.pti}) {
        if (is(task->verbal) || is(task->nonverbal)) {
            return {Kind::TaskScore};
        }
        if (is(task->grade)) {
            return {Kind::Grade};
        }
        if (is(task->date)) {
            return {.kind = Kind::ResultDate, .window = performanceWindow};
        }
    }
    // The summaries of the results that qualified the student, which no evaluation removes.
    if (is(s.datot) || is(s.dav) || is(s.danv) || is(s.daq)) {
        return {Kind::AptitudeScore};
    }
    if (is(s.dber) || is(s.dbm)) {
        return {.kind = Kind::AchievementScore, .test = &s.dbname};
    }
    if (is(s.dbname)) {
        return {.kind = Kind::AchievementTest, .scores = {&s.dber, &s.dbm}};
    }
    if (is(s.grade) || is(s.pd_g) || is(s.dag) || is(s.dbg) || is(s.dcg)) {
        return {Kind::Grade};
    }
    if (is(s.dcv) || is(s.dcnv)) {
        return {Kind::TaskScore};
    }
    if (is(s.pd_gr) || is(s.dcgpa)) {
        return {Kind::Gpa};
    }
    if (is(s.pd_gr_d)) {
        return {.kind = Kind::ResultDate, .window = performanceWindow};
    }
    if (is(s.sch_code)) {
        return {Kind::SchoolCode};
    }
    if (is(s.psid)) {
        return {Kind::PowerSchoolId};
    }
    if (is(s.stateid)) {
        return {Kind::StateId};
    }
    if (is(s.l_update)) {
        return {Kind::DateOfData};
    }
    if (is(s.refrd_d)) {
        return {Kind::ReferralDate};
    }
    return {};
}

// How a score is read, and how the screen says so.
struct Scoring {
    ScoreRange range;
    std::string scoredIn; ///< "MAP is scored in percentiles, from 1 to 99"
};

std::string from(ScoreRange range) {
    return "from " + std::to_string(range.lowest) + " to " + std::to_string(range.highest);
}

const Scoring aptitudeScoring{percentileRange,
                              "an aptitude score is a percentile, " + from(percentileRange)};
const Scoring taskScoring{taskScoreRange, "a performance-task score is a number of points, " +
                                              from(taskScoreRange)};

// A row that names no test may hold either kind of score: its test is judged when it is named.
Scoring scoringOf(const TestName& test) {
    using reporting_year::stateTestScale;
    if (beginsWithBlanks(test)) {
        return {{percentileRange.lowest, stateTestScale.highest, stateTestScale.width},
                "an achievement score is a percentile " + from(percentileRange) +
                    ", or a state test's scale score " + from(stateTestScale)};
    }
    const bool isStateTest = AchievementResult{.name = test}.isStateTest();
    return isStateTest ? Scoring{stateTestScale,
                                 test.str() + " is scored in scale scores, " + from(stateTestScale)}
                       : Scoring{percentileRange, test.str() + " is scored in percentiles, " +
                                                      from(percentileRange)};
}

std::string objectionToScore(std::string_view score, const Scoring& scoring) {
    const Reading<std::string> read = readScore(score, scoring.range);
    return read.isRefused() ? std::string(read.reason) + ": " + scoring.scoredIn + "." + hint : "";
}

std::string capitalised(std::string text) {
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') {
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    }
    return text;
}

// The scores were typed for the test that the row named, or for the one that it is to name.
std::string objectionToTest(std::string_view name, const std::array<const Score*, 2>& scores) {
    const Scoring scoring = scoringOf(TestName(name));
    for (const auto& [score, what] :
         {std::pair{scores[0], "reading"}, std::pair{scores[1], "math"}}) {
        if (readScore(*score, scoring.range).isRefused()) {
            return capitalised(scoring.scoredIn) + ", but the " + what + " score is " +
                   score->str() + ". Choose the test that gave the scores, or empty them first.";
        }
    }
    return {};
}

std::string objectionToGrade(std::string_view grade) {
    return readGrade(grade).isRefused()
               ? std::string(notAGrade) + ": grades run from 1 to 12, and kindergarten is 0." + hint
               : "";
}

std::string objectionToGpa(std::string_view gpa) {
    const Reading<std::string> read = readGpa(gpa);
    if (read.reason == notANumber) {
        return std::string(notANumber) + ": a GPA is written as 3.85." + hint;
    }
    if (read.reason == offGpaScale) {
        return std::string(offGpaScale) + ": a GPA can't be above 4.00, nor below 0." + hint;
    }
    if (read.reason == noGpa) {
        return std::string(noGpa) + ": a GPA of 0 is none. Empty the field instead." + hint;
    }
    return {};
}

std::string objectionToSchoolCode(std::string_view code, const Store& store) {
    const Reading<SchoolCode> read = readSchoolCode(code, store.school.all());
    if (read.isRefused()) {
        return std::string(notASchool) + ": " + std::string(bareCell(code)) +
               " is no code on the school list (Maintenance, 4. Schools/BEDS Coding), nor Left "
               "District's " +
               std::string(leftDistrictCode) + "." + hint;
    }
    if (read.isEmpty()) {
        return std::string(noSchool) +
               ": every student belongs to a school of the district, or to " + "Left District, " +
               std::string(leftDistrictCode) + "." + hint;
    }
    return {};
}

// An import that reads rows by the ID finds the first student who holds it, and only that one.
std::string objectionToHeldId(const Student& student, Key key, std::int64_t id,
                              const Store& store) {
    const std::optional<RecordId> holder = store.gtdata.find(key, id);
    if (!holder || *holder == student.id) {
        return {};
    }
    const Student other = store.gtdata.fetch(*holder);
    const std::string heldBy =
        beginsWithBlanks(other.lname, 5) ? "another student" : other.listName();
    const std::string name = key == Key::PowerSchoolId ? "PS ID" : "State ID";
    return name + " " + std::to_string(id) + " is already held by " + heldBy +
           ", and an import by " + name + " would reach only one of the two." + hint;
}

std::string objectionToPsid(const Student& student, std::int64_t psid, const Store& store) {
    if (psid <= 999) {
        return "A PS ID is a number from 1000 to 999999999999." + hint;
    }
    return objectionToHeldId(student, Key::PowerSchoolId, psid, store);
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

std::string objectionToValue(Student& student, const FieldRef& field, const Value& value,
                             const Surroundings& around) {
    const KindOfField of = kindOfField(student, field);
    const std::string text = of.kind == Kind::Other ? std::string() : toText(value);
    switch (of.kind) {
    case Kind::Other:
        return {};
    case Kind::AptitudeScore:
        return objectionToScore(text, aptitudeScoring);
    case Kind::TaskScore:
        return objectionToScore(text, taskScoring);
    case Kind::AchievementScore:
        return objectionToScore(text, scoringOf(*of.test));
    case Kind::AchievementTest:
        return objectionToTest(text, of.scores);
    case Kind::Grade:
        return objectionToGrade(text);
    case Kind::Gpa:
        return objectionToGpa(text);
    case Kind::SchoolCode:
        return objectionToSchoolCode(text, around.store);
    case Kind::PowerSchoolId:
        return objectionToPsid(student, std::get<std::int64_t>(value), around.store);
    case Kind::StateId:
        return objectionToHeldId(student, Key::StateId, std::get<std::int64_t>(value),
                                 around.store);
    case Kind::DateOfData:
        return refusingDateOfDataAfter(
            around.today, "the student would be kept out of every move to Left District")(value);
    case Kind::ReferralDate:
        return objectionToReferralDate(student, std::get<Date>(value));
    case Kind::ResultDate:
        return objectionToResultDate(std::get<Date>(value), of.window);
    }
    return {};
}

std::string typedText(Student& student, const FieldRef& field, std::string_view typed,
                      const Surroundings& around) {
    const KindOfField of = kindOfField(student, field);
    std::optional<std::string> read;
    switch (of.kind) {
    case Kind::AptitudeScore:
        read = readScore(typed, aptitudeScoring.range).value;
        break;
    case Kind::TaskScore:
        read = readScore(typed, taskScoring.range).value;
        break;
    case Kind::AchievementScore:
        read = readScore(typed, scoringOf(*of.test).range).value;
        break;
    case Kind::Grade:
        if (const std::optional<GradeValue> grade = readGrade(typed).value) {
            read = grade->text;
        }
        break;
    case Kind::Gpa:
        read = readGpa(typed).value;
        break;
    case Kind::SchoolCode:
        if (const std::optional<SchoolCode> code =
                readSchoolCode(typed, around.store.school.all()).value) {
            read = code->str();
        }
        break;
    case Kind::PowerSchoolId:
    case Kind::StateId:
        if (const std::optional<std::int64_t> id = readId(typed).value) {
            read = std::to_string(*id);
        }
        break;
    default:
        if (field.type() == FieldType::Date) {
            if (const std::optional<Date> date = readDate(typed).value) {
                read = date->text();
            }
        }
        break;
    }
    return read.value_or(std::string(typed));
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
