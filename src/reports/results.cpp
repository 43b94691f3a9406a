/*
 * Turns a student's stored results into detail lines for lists. A line joins the fields it reads,
 * a condition that decides whether it prints, and a function that makes its four cells. The line
 * builders wrap a caller's test once for every slot, and the cellsOf overloads put the different
 * kinds of result into one shape: test, scores, grade, date. That order must match the headings in
 * asResults. The conditions and cell functions are stored and run later, once for a given student,
 * so they hold slots and member pointers instead of results.
 */
#include "reports/results.h"

#include "records/scores.h"
#include "reports/wording.h"

namespace zarn {
namespace {

Row cellsOf(const AptitudeResult& r) {
    return {
        r.name.str(),
        scoresText(
            {{"Total", r.composite}, {"V", r.verbal}, {"NV", r.nonverbal}, {"Q", r.quantitative}}),
        gradeName(r.grade), r.date.text()};
}

// The same stored reading score is labelled "ELA" for a state test and "Reading" for other tests.
Row cellsOf(const AchievementResult& r) {
    return {r.name.str(),
            scoresText({{r.isStateTest() ? "ELA" : "Reading", r.reading}, {"Math", r.math}}),
            gradeName(r.grade), r.date.text()};
}

// The grade point average comes as a task without scores.
Row cellsOf(std::string_view name, const TaskResult& task, std::string_view gpa = {}) {
    return {std::string(name),
            scoresText({{"V", task.verbal}, {"NV", task.nonverbal}, {"GPA", gpa}}),
            gradeName(task.grade), task.date.text()};
}

// The member pointer lets one function serve both task levels. The blank student only shows
// fieldsOf which fields are meant. The name is kept as a view, so its text must live as long as
// the line does; the callers pass literals.
DetailLine taskLine(std::string_view name, TaskResult Student::*level, const TaskTest& test) {
    const Student s;
    const TaskResult& task = s.*level;
    return {{fieldsOf(s, task.verbal, task.nonverbal, task.grade, task.date),
             [=](const Student& student) { return test(student.*level); }},
            [=](const Student& student) { return cellsOf(name, student.*level); }};
}

DetailLines dimensionCLines() {
    const Student s;
    const DetailLine gpa{
        {fieldsOf(s, s.pd_gr, s.pd_g, s.grade), hasQualifyingGpa}, [](const Student& student) {
            // The scores of the temporary task stay blank, so scoresText drops V and NV, and a
            // pd_gr of "3.8" prints as "GPA 3.8" alone.
            return cellsOf("GPA", {.grade = student.pd_g, .date = student.pd_gr_d}, student.pd_gr);
        }};
    return DetailLines{gpa} + taskLines(passesPrimaryTask, passesIntermediateTask);
}

// Narrows each line to students whose duprec is this dimension. With duprec "B", a high aptitude
// result does not print, whatever its own test says.
DetailLines ofDimension(std::string_view dimension, DetailLines lines) {
    for (DetailLine& line : lines) {
        line.when = allOf({where(&Student::duprec, equals(dimension)), line.when});
    }
    return lines;
}

// The cell maker is a plain function pointer, so a lambda given here must capture nothing.
DetailLine summaryLine(TestName Student::*name, Row (*cells)(const Student&)) {
    return {where(name, [](const TestName& text) { return !text.empty(); }), cells};
}

} // namespace

// The exception runs one way: a stored "KTEA3 Brief" answers to "KTEA-3", but a stored "KTEA-3"
// does not answer to "KTEA3". An empty wanted name matches any stored one.
bool isNameOf(std::string_view stored, std::string_view wanted) {
    return stored.starts_with(wanted) || (wanted == "KTEA-3" && stored.starts_with("KTEA3"));
}

DetailLines aptitudeLines(const AptitudeTest& test) {
    const Student s;
    DetailLines lines;
    for (std::size_t slot = 0; slot < keptAptitudeSlots; ++slot) {
        // This result belongs to the blank student and is gone after the call, so the lambdas
        // capture the slot and look it up in the student they are given.
        const AptitudeResult& r = s.aptitude[slot];
        lines.push_back(
            {{fieldsOf(s, r.name, r.composite, r.verbal, r.nonverbal, r.quantitative, r.date),
              [=](const Student& student) { return test(student.aptitude[slot]); }},
             [=](const Student& student) { return cellsOf(student.aptitude[slot]); }});
    }
    return lines;
}

DetailLines achievementLines(const AchievementTest& test) {
    const Student s;
    DetailLines lines;
    for (std::size_t slot = 0; slot < keptAchievementSlots; ++slot) {
        const AchievementResult& r = s.achievement[slot];
        lines.push_back(
            {{fieldsOf(s, r.name, r.reading, r.math, r.grade, r.date),
              [=](const Student& student) { return test(student.achievement[slot]); }},
             [=](const Student& student) { return cellsOf(student.achievement[slot]); }});
    }
    return lines;
}

DetailLines taskLines(const TaskTest& primary, const TaskTest& intermediate) {
    return {taskLine("PTA Pri", &Student::ptp, primary),
            taskLine("PTA Int", &Student::pti, intermediate)};
}

Details asResults(std::string title, DetailLines lines) {
    return {std::move(title),
            {{"Test", 13}, {"Scores", 29}, {"In\nGrade", 7, Align::Centre}, {"Date", 12}},
            std::move(lines)};
}

Details qualifyingResults() {
    // The values go in by position, so their order must follow the members of AptitudeResult. The
    // sixth is left blank, as cellsOf does not print it.
    const auto a = [](const Student& s) {
        return cellsOf(AptitudeResult{s.daname, s.datot, s.dav, s.danv, s.daq, {}, s.dag, s.dad});
    };
    const auto b = [](const Student& s) {
        return cellsOf(AchievementResult{s.dbname, s.dber, s.dbm, s.dbg, s.dbd});
    };
    const auto c = [](const Student& s) {
        return cellsOf(s.dcname, {s.dcv, s.dcnv, s.dcg, s.dcd}, s.dcgpa);
    };
    return asResults("Qualifying Results",
                     {summaryLine(&Student::daname, a), summaryLine(&Student::dbname, b),
                      summaryLine(&Student::dcname, c)});
}

Details resultsOfDimensionMet() {
    const auto highAptitude = [](const AptitudeResult& r) { return scoresHigh(r); };
    // State tests are measured against the cuts of the reporting year, other achievement tests by
    // scoresHigh.
    const auto highAchievement = [](const AchievementResult& r) {
        return r.isStateTest() ? meetsCut(r, reporting_year::stateTestCuts) : scoresHigh(r);
    };
    return asResults("High Results in That Dimension",
                     ofDimension("A", aptitudeLines(highAptitude)) +
                         ofDimension("B", achievementLines(highAchievement)) +
                         ofDimension("C", dimensionCLines()));
}

} // namespace zarn
