/*
 * Judges a student by the composite first and then by the three dimensions. A test that is met
 * copies its grounds into the student's summary fields as a side effect, and leaveUnidentified
 * empties them again when the judgement fails. Each search takes the first slot that qualifies,
 * not the best score, so the order of the results decides which one is summarised.
 */
#include "status/identification.h"

#include "records/scores.h"

#include <algorithm>

namespace zarn {
namespace {

// The pointer leads into `slots` itself and is good only while they stay unchanged; null means
// that none passes.
template <class Slots, class Test>
const typename Slots::value_type* firstOf(const Slots& slots, Test passes) {
    const auto found = std::ranges::find_if(slots, passes);
    return found == slots.end() ? nullptr : &*found;
}

// Either the grade or the date is enough. For a student in grade 8, a result from grade 3 is
// recent (3 + 5 >= 8); in grade 9 it is recent only if dated on or after ddzarn5.
bool isRecent(const AptitudeResult& result, const Student& student, const ProgramValues& values) {
    return gradeValue(result.grade) + 5 >= gradeValue(student.grade) ||
           result.date >= values.ddzarn5;
}

// Two grades back here instead of five: a result from grade 5 still counts in grade 7, and in
// grade 8 only by its date.
bool isRecent(const AchievementResult& result, const Student& student,
              const ProgramValues& values) {
    return gradeValue(result.grade) + 2 >= gradeValue(student.grade) ||
           result.date >= values.ddzarn2;
}

void summarise(Student& student, const AptitudeResult& result) {
    student.daname = result.name;
    student.datot = result.composite;
    student.dav = result.verbal;
    student.danv = result.nonverbal;
    student.daq = result.quantitative;
    student.dag = result.grade;
    student.dad = result.date;
}

void summarise(Student& student, const AchievementResult& result) {
    student.dbname = result.name;
    student.dber = result.reading;
    student.dbm = result.math;
    student.dbg = result.grade;
    student.dbd = result.date;
}

// Each test below takes the first result that qualifies and copies it into its summary.

template <class Test>
bool meetsAptitude(Student& student, const ProgramValues& values, Test isHighEnough) {
    // A result from grade 1 or below does not count, however high its score.
    const AptitudeResult* found = firstOf(student.aptitude, [&](const AptitudeResult& result) {
        return gradeValue(result.grade) > 1 && isRecent(result, student, values) &&
               isHighEnough(result);
    });
    if (found) {
        summarise(student, *found);
    }
    return found != nullptr;
}

// A composite of 96 passes and one of 95 does not.
bool meetsComposite(Student& student, const ProgramValues& values) {
    return meetsAptitude(student, values, [](const AptitudeResult& result) {
        return numericValue(result.composite) > 95;
    });
}

bool meetsDimensionA(Student& student, const ProgramValues& values) {
    return meetsAptitude(student, values,
                         [](const AptitudeResult& result) { return scoresHigh(result); });
}

// A percentile wins over a state-test result, wherever the two stand.
bool meetsDimensionB(Student& student, const ProgramValues& values) {
    const AchievementResult* found =
        firstOf(student.achievement, [&](const AchievementResult& result) {
            // Only grades 2 to 12 count for a percentile; the state-test search below has no such
            // bounds.
            const int grade = gradeValue(result.grade);
            return grade > 1 && grade < 13 && isRecent(result, student, values) &&
                   !result.isStateTest() && scoresHigh(result);
        });
    if (!found) {
        found = qualifyingStateTest(student, values);
    }
    if (found) {
        summarise(student, *found);
    }
    return found != nullptr;
}

bool meetsDimensionC(Student& student) {
    if (hasQualifyingGpa(student)) {
        // A GPA has no verbal or nonverbal score, so those two summary fields are emptied.
        summariseTask(student, "GPA", {.grade = student.pd_g, .date = student.pd_gr_d});
        student.dcgpa = student.pd_gr;
    } else if (passesPrimaryTask(student.ptp)) {
        summariseTask(student, "PTA Pri", student.ptp);
        student.dcgpa = {};
    } else if (passesIntermediateTask(student.pti)) {
        summariseTask(student, "PTA Int", student.pti);
        student.dcgpa = {};
    } else {
        return false;
    }
    return true;
}

// Dated with gtdate_d, while leaveUnidentified uses today. duprec is left alone: tidyAcademicCodes
// has already emptied it.
void identify(Student& student, std::string_view status, const ProgramValues& values) {
    student.gtstatus = status;
    student.gtserve = servingOnIdentification(values);
    student.zarn_date = values.gtdate_d;
    student.aform = values.aform;
}

// Reads duprec and apt_att, so both must be set before. With dimension B met, grade 4 gives "PTA";
// grade 7 gives "Met-B", or "Met-B (Need A)" if apt_att is 0.
std::string_view statusOfOneDimension(const Student& student) {
    const int grade = gradeValue(student.grade);
    if (student.duprec.empty()) {
        return "No";
    }
    if (student.duprec == "C") {
        return "Met-C";
    }
    if (grade > 1 && grade < 6) {
        return "PTA"; // listed for the performance task, which may bring the second dimension
    }
    if (student.duprec == "A") {
        return "Met-A";
    }
    return student.apt_att == 0 ? "Met-B (Need A)" : "Met-B";
}

void leaveUnidentified(Student& student, std::string_view dimensionMet, Date today) {
    student.apt_att = std::ranges::count_if(student.aptitude, [](const AptitudeResult& result) {
        return result.date > reporting_year::testWindow.first;
    });
    // An empty result wipes the summary, also one that a single met dimension has just written.
    summarise(student, AptitudeResult{});
    summarise(student, AchievementResult{});
    summariseTask(student, "", {});
    student.dcgpa = {};
    student.aform = 0;
    student.duprec = dimensionMet;
    student.gtstatus = statusOfOneDimension(student);
    student.gtserve = "N/A";
    student.zarn_date = today;
}

} // namespace

void judge(Student& student, const ProgramValues& values) {
    if (meetsComposite(student, values)) {
        identify(student, "GT-96", values);
        return;
    }
    // All three are tried even if two suffice, so a "GT-AB" student who also meets C has the C
    // summary filled too.
    const bool a = meetsDimensionA(student, values);
    const bool b = meetsDimensionB(student, values);
    const bool c = meetsDimensionC(student);
    if (a && b) {
        identify(student, "GT-AB", values);
    } else if (a && c) {
        identify(student, "GT-AC", values);
    } else if (b && c) {
        identify(student, "GT-BC", values);
    } else {
        leaveUnidentified(student, a ? "A" : b ? "B" : c ? "C" : "", values.today);
    }
}

std::string_view servingOnIdentification(const ProgramValues& values) {
    // Case counts: "yes" and a lone "Y" are not a "Yes"; the date screen stores none of them.
    const bool servedNow = values.serve.beginsWith("Yes") || values.serve.beginsWith("N/A");
    return servedNow ? "Yes" : "No-NextYear";
}

const AchievementResult* qualifyingStateTest(const Student& student, const ProgramValues& values) {
    return firstOf(student.achievement, [&](const AchievementResult& result) {
        return result.isStateTest() && isRecent(result, student, values) &&
               meetsCut(result, reporting_year::stateTestCuts);
    });
}

void summariseTask(Student& student, std::string_view level, const TaskResult& task) {
    // strengthOfDimensionC later reads this name to tell a GPA from the two tasks.
    student.dcname = level;
    student.dcv = task.verbal;
    student.dcnv = task.nonverbal;
    student.dcg = task.grade;
    student.dcd = task.date;
}

} // namespace zarn
