/*
 * Composes the academic profile of a student section by section: status, qualifying data, the
 * results of the three dimensions and the comments. composeProfile fixes their order and is handed
 * to profilePages as the callback that fills the page. The result sections first gather rows with
 * resultRow and then pass them to composeResults, which lays out their tables alike.
 */
#include "reports/profile_pages.h"
#include "reports/profiles.h"
#include "reports/wording.h"

#include <algorithm>

namespace zarn {
namespace {

// A status code, or the beginning of one, and the words that explain it to the reader.
struct Meaning {
    std::string_view status;
    std::string_view words;
};

// statusOf takes the first entry with which the status begins. No entry here is the beginning of
// another, so their order does not matter yet; a shorter code such as "GT" would have to stand
// after the longer ones.
constexpr std::array meanings{
    Meaning{"GT-96", "Identified as gifted by an aptitude total at or above the 96th percentile"},
    Meaning{"GT-AB", "Identified as gifted by aptitude (A) and achievement (B)"},
    Meaning{"GT-AC", "Identified as gifted by aptitude (A) and performance (C)"},
    Meaning{"GT-BC", "Identified as gifted by achievement (B) and performance (C)"},
    Meaning{"GT-PC", "Identified as gifted under previous regulations"},
    Meaning{"Met-A", "Not identified at this time; has met aptitude (A)"},
    Meaning{"Met-B", "Not identified at this time; has met achievement (B)"},
    Meaning{"Met-C", "Not identified at this time; has met performance (C)"},
    Meaning{"PTA", "Not identified at this time; listed for the performance task"},
    Meaning{"No", "Not identified at this time"},
};

// The code comes first and its meaning after a colon, as in "No: Not identified at this time". A
// status that matches no entry is shown as it is stored, without a colon.
std::string statusOf(const Student& student) {
    const auto known = std::ranges::find_if(meanings, [&](const Meaning& meaning) {
        return student.gtstatus.beginsWith(meaning.status);
    });
    return student.gtstatus.str() +
           (known == meanings.end() ? "" : ": " + std::string(known->words));
}

void composeStatus(Composer& page, const Student& student) {
    std::vector<Fact> facts{{"Status", statusOf(student), 3}};
    // Without this test the date would mislead: for a student who is not gifted, `zarn_date` holds
    // the last evaluation and not the day services begin.
    if (student.isGifted()) {
        facts.push_back({"Qualified", student.zarn_date.text()});
        facts.push_back({"Serving this year", student.gtserve.str()});
        facts.push_back({"Strength", strengthOf(student)});
    }
    if (student.refrd) {
        Row by{student.refpmr.str(), student.refnam.str()};
        // Dropping the empty parts keeps the comma out when only one is known: "Teacher" without a
        // name gives "Teacher", not "Teacher, ".
        std::erase(by, "");
        // A referral without a date is still reported, as "Yes".
        facts.push_back({"Referred", student.refrd_d.empty() ? "Yes" : student.refrd_d.text()});
        facts.push_back({"Referred by", join(by, ", "), 2});
    }
    if (!student.reviewteam.empty()) {
        facts.push_back({"Review team", student.reviewteam.str(), 3});
    }
    page.section("Academic Status");
    page.facts(facts, 3);
}

// Every table of results begins with the same columns, so that they line up down the page.
void composeResults(Composer& page, std::string_view title, const std::vector<TableColumn>& scores,
                    std::vector<TableRow> rows) {
    // The heading is written before the rows are checked, so a dimension without results still
    // shows its section, with a sentence in place of the table.
    page.section(title);
    if (rows.empty()) {
        page.paragraph("No results on record.");
        return;
    }
    std::vector<TableColumn> columns{{"Assessment", 9}, {"Date", 4}, {"Grade", 3, Align::Centre}};
    for (const TableColumn& score : scores) {
        // The score columns share a width of 18 whatever their number: four get 4.5 each, three
        // get 6, two get 9 and one gets 18. With the 16 of the first three columns, each table
        // comes to 34.
        columns.push_back({score.heading, 18.0 / scores.size(), score.align});
    }
    page.table({.columns = columns, .rows = std::move(rows)});
}

// Sets no width, because composeResults works out its own and takes only the heading and the
// alignment from here.
std::vector<TableColumn> centred(const Row& headings) {
    std::vector<TableColumn> columns;
    for (const std::string& heading : headings) {
        columns.push_back({.heading = heading, .align = Align::Centre});
    }
    return columns;
}

// The cells follow the columns of composeResults: name, date, grade, then the scores in the order
// of their headings. The texts are copied into the row, so a name put together just for the call
// may be passed.
TableRow resultRow(std::string_view name, Date date, const Grade& grade,
                   std::initializer_list<std::string_view> scores) {
    Row cells{std::string(name), date.text(), gradeName(grade)};
    cells.insert(cells.end(), scores.begin(), scores.end());
    return {cells};
}

// Shows the dimension summaries, not the result slots, for the dimensions that the status names:
// "GT-AC" gives rows A and C, "GT-96" only A. The dimensions differ in their scores, so these are
// written as one text in a single column.
void composeQualifying(Composer& page, const Student& s) {
    std::vector<TableRow> rows;
    if (s.qualifiedBy('A')) {
        const std::string scores = scoresText({{"Total", s.datot},
                                               {"Verbal", s.dav},
                                               {"Nonverbal", s.danv},
                                               {"Quantitative", s.daq}});
        rows.push_back(resultRow("A: " + s.daname.str(), s.dad, s.dag, {scores}));
    }
    if (s.qualifiedBy('B')) {
        const std::string scores = scoresText({{"Reading/ELA", s.dber}, {"Math", s.dbm}});
        rows.push_back(resultRow("B: " + s.dbname.str(), s.dbd, s.dbg, {scores}));
    }
    if (s.qualifiedBy('C')) {
        const std::string scores =
            scoresText({{"Verbal", s.dcv}, {"Nonverbal", s.dcnv}, {"GPA", s.dcgpa}});
        rows.push_back(resultRow("C: " + s.dcname.str(), s.dcd, s.dcg, {scores}));
    }
    // "GT-PC" and the statuses of students who are not gifted name no dimension; the section is
    // then left out, heading and all, instead of saying that there are no results.
    if (!rows.empty()) {
        composeResults(page, "Qualifying Data", {{"Scores"}}, rows);
    }
}

void composeAptitude(Composer& page, const Student& student) {
    std::vector<TableRow> rows;
    // Goes through the entry slot too, so a new result appears before an evaluation has filed it.
    // The `other` score is not printed.
    for (const AptitudeResult& r : student.aptitude) {
        if (!beginsWithBlanks(r.name)) {
            rows.push_back(resultRow(r.name, r.date, r.grade,
                                     {r.composite, r.verbal, r.nonverbal, r.quantitative}));
        }
    }
    composeResults(page, "Aptitude (Dimension A)",
                   centred({"Total", "Verbal", "Nonverbal", "Quantitative"}), rows);
}

void composeAchievement(Composer& page, const Student& student) {
    std::vector<TableRow> rows;
    // As with aptitude, the entry slot is included, and slots whose name begins with blanks are
    // passed over.
    for (const AchievementResult& r : student.achievement) {
        if (!beginsWithBlanks(r.name)) {
            rows.push_back(resultRow(r.name, r.date, r.grade, {r.reading, r.math}));
        }
    }
    composeResults(page, "Achievement (Dimension B)", centred({"Reading/ELA", "Math"}), rows);
}

void composePerformance(Composer& page, const Student& student) {
    std::vector<TableRow> rows;
    // The GPA itself decides: a grade or a date without one gives no row.
    if (!student.pd_gr.empty()) {
        rows.push_back(
            resultRow("Grade point average", student.pd_gr_d, student.pd_g, {student.pd_gr}));
    }
    const auto addTask = [&](std::string_view name, const TaskResult& task) {
        // One score is enough for a row, while a task with only a grade or a date is left out.
        if (!task.verbal.empty() || !task.nonverbal.empty()) {
            rows.push_back(
                resultRow(name, task.date, task.grade, {"", task.verbal, task.nonverbal}));
        }
    };
    addTask("Performance task, primary", student.ptp);
    addTask("Performance task, intermediate", student.pti);
    composeResults(page, "Performance (Dimension C)", centred({"GPA", "Verbal", "Nonverbal"}),
                   rows);
}

void composeComments(Composer& page, const Student& student) {
    Row lines;
    for (const auto& line : student.comments) {
        if (!line.empty()) {
            lines.push_back(line.str());
        }
    }
    if (!lines.empty()) {
        page.section("Comments");
        page.paragraph(join(lines, "\n"));
    }
}

void composeProfile(Composer& page, const Student& student) {
    composeStatus(page, student);
    composeQualifying(page, student);
    composeAptitude(page, student);
    composeAchievement(page, student);
    composePerformance(page, student);
    // Stands after the last table of results because it explains the scores and grades in all of
    // them.
    page.note(
        "Aptitude and achievement scores are percentiles, except those of the state test (SC), "
        "which are scale scores. Each grade is the one when tested.");
    composeComments(page, student);
}

} // namespace

Report profile(Store& store, const ProgramValues& values, std::vector<RecordId> students) {
    return profilePages(store, values, "Academic Student Profile", std::move(students),
                        composeProfile);
}

} // namespace zarn
