#include "core/code_page.h"
#include "exchange/exchange_menu.h"
#include "exchange/roster_import.h"
#include "exchange/roster_update.h"
#include "exchange/special_imports.h"
#include "support/screen_fixture.h"

#include <regex>

namespace zarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The imports as a menu starts them, but that a refusal names no other item.
void tabRoster(Context& context) {
    pszarn01(context, {});
}
void commaRoster(Context& context) {
    sasistateidcomma(context, {});
}
void referrals(Context& context) {
    arexceld2(context, {});
}

/// A line of the tab form, as far as its suffix.
std::string line(const std::string& psid, const std::string& stateid, const std::string& lname,
                 const std::string& suffix = "", const std::string& school = "10") {
    return join({"0", school, psid, stateid, lname}, "\t") + std::string(14, '\t') + suffix + "\n";
}

// The places, from 0, of the tab form's columns that the damaged rosters change.
constexpr std::size_t schoolColumn = 1;
constexpr std::size_t psidColumn = 2;
constexpr std::size_t stateidColumn = 3;
constexpr std::size_t dobColumn = 10;

/// A tab roster whose column at `place` has its cells of the students' lines, in the file's order,
/// changed by `change`, as a spreadsheet leaves it after a slip.
std::string withColumn(const std::string& roster, std::size_t place,
                       const std::function<void(Row& cells)>& change) {
    std::vector<Row> lines;
    for (const std::string& text : split(roster, '\n')) {
        if (!text.empty()) {
            lines.push_back(split(text, '\t'));
        }
    }
    Row column;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        column.push_back(lines[i].at(place));
    }
    change(column);
    std::string changed = join(lines[0], "\t") + "\n";
    for (std::size_t i = 1; i < lines.size(); ++i) {
        lines[i][place] = column[i - 1];
        changed += join(lines[i], "\t") + "\n";
    }
    return changed;
}

class RosterImport : public ScreenTest {
protected:
    Roster load(const std::string& text, Separator form = Separator::Tab) {
        return loadRoster(folder.write("r.txt", text), form, today, today,
                          {store.school.all(), values.disnum});
    }

    void import(const std::string& text, Separator form = Separator::Tab) {
        applyRoster(store, values, load(text, form));
    }

    /// "psid stateid lname check1" of everyone, in record order.
    Row roll() const {
        Row lines;
        for (const Student& s : everyone()) {
            lines.push_back(std::to_string(s.psid) + " " + std::to_string(s.stateid) + " " +
                            s.lname.str() + " " + toText(s.check1));
        }
        return lines;
    }

    /// Takes a file through the date prompt and the grid to "Continue (T/F)".
    void reachQuestion(User& user, const std::string& text) {
        user.press("Enter");
        user.chooseFile(folder.write("r.txt", text));
        user.press("Esc");
    }
};

TEST_F(RosterImport, EachFormFillsItsOwnFields) {
    Student expected{.psid = 1001, .lname = "Old", .email = "old@example.org", .nschcode = "9"};
    expected.refnam = "Kept";
    expected.id = add(expected);
    import("0\t 20\t1001\t7000000001\tLee\t Ann \tB\tF\tC\tpk\t9/3/2021\t555-0101\t1 Elm\tMillbrook"
           "\tSC\t02901\tP\t020\tJr\t Mae Lee \tRoy Lee\tYu\tlee@example.org\tY\tN\n");
    Student now = fetch(expected.id);
    const auto demographics = [](const Student& s) {
        Row texts;
        for (const StudentField& field : std::span(studentFields()).first(26)) {
            texts.push_back(toText(field.get(s)));
        }
        return join(texts, "|");
    };
    EXPECT_EQ(demographics(now),
              "1001|7000000001|Lee Jr|Ann B|-1|12-34-020|Birch Middle|Yu|09/03/2021|F|W|N|N|Y|"
              "Mae Lee Roy Lee|1 Elm|Millbrook|02901|555-0101|lee@example.org|SC|9|F|||Kept");
    EXPECT_EQ(now.l_update, today);
    EXPECT_EQ(now.gtstatus, "No") << "ReIndex evaluates";

    import(R"("10",1001,7000000001,"Lee","Bo","","M","C","05",20150102,"555-0102","2 Oak","Ash",)"
           R"("NC","28001","P","Lee, Kim","Ng","N","Y")",
           Separator::Comma);
    EXPECT_EQ(demographics(fetch(expected.id)),
              "1001|7000000001|Lee Jr|Bo|5|12-34-010|Alder Elementary|Ng|01/02/2015|M|C|P|Y|N|"
              "Lee, Kim|2 Oak|Ash|28001|555-0102|lee@example.org|NC|9|F|||Kept");
}

TEST_F(RosterImport, CleansTheRows) {
    const std::string text = "Status\tSchool\tPS\tState\tLast\n2\t10\t1\t1\tWithdrawn\n" +
                             line("", "0", "NoId") + line("2", "2", "    Blank") +
                             line("3", "", "A", "", "10") + line("", "4", "B", "", "020 ") +
                             line("5", "5", "C", "", "") + line("6", "6", "D", "", "12-34-010");
    const Roster roster = load(text);
    Row schools;
    for (std::size_t i = 0; i < roster.rows.size(); ++i) {
        schools.push_back(roster.rows[i].sch_code.str());
    }
    EXPECT_THAT(schools, ElementsAre("010", "020", "", "010"));
    EXPECT_EQ(roster.rows.loaded(2).reason, "No school") << "it would be the code of no school";
    EXPECT_TRUE(roster.rows.loaded(2).isHeldBack);
}

TEST_F(RosterImport, ThePassesDecideWhoTakesWhichRow) {
    const std::string tooLong = "1000000000000";
    const struct {
        std::string name;
        std::vector<std::pair<int, int>> students; ///< psid, stateid
        std::string file;
        Row after;
    } cases[] = {
        {"the other ID is taken over, 0 included",
         {{1, 11}, {2, 22}, {3, 33}},
         line("", "11", "A") + line("2", "", "B"),
         {"0 11 A F", "2 0 B T", "3 33 Old T"}},
        {"a suffix is joined where the row's State ID finds the student, or will once given",
         {{1, 11}, {2, 22}, {3, 0}},
         line("1", "11", "A", "III") + line("2", "22", "B", "jr") + line("3", "33", "C", "Jr") +
             line("4", "44", "D", "Jr") + line("5", "", "E", "Jr"),
         {"1 11 A III F", "2 22 B jr F", "3 33 C Jr T", "4 44 D Jr F", "5 0 E F"}},
        {"the last row wins a known student and the first a new one, added in ID order",
         {{1, 11}, {2, 0}},
         line("9", "", "E") + line("1", "11", "A") + line("1", "11", "B") + line("2", "", "C") +
             line("2", "", "D") + line("9", "", "F") + line("8", "", "G") + line("", "77", "H"),
         {"1 11 B F", "2 0 D T", "8 0 G F", "9 0 E F"}},
        {"the earlier of two students is found",
         {{1, 11}, {1, 11}, {2, 0}, {2, 0}},
         line("1", "11", "A") + line("2", "", "B"),
         {"1 11 A F", "1 11 Old T", "2 0 B T", "2 0 Old T"}},
        {"the second pass sees the IDs that the first has changed",
         {{1, 11}},
         line("1", "", "A") + line("2", "", "B") + line("2", "11", "C"),
         {"2 11 C F", "1 0 A F"}},
        {"an ID too wide for its field is none: the student keeps his, and it adds nobody",
         {{1, 11}, {2, 22}},
         line(tooLong, "11", "A") + line("2", "10000000000", "B") + line(tooLong, "55", "C") +
             line(tooLong + tooLong, "", "D") + line("999999999999", "10000000000", "E"),
         {"1 11 A F", "2 22 B T", "999999999999 0 E F"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        store.gtdata.replaceAll([&] {
            for (const auto& [psid, stateid] : each.students) {
                add({.psid = psid, .stateid = stateid, .lname = "Old"});
            }
        });
        import(each.file);
        EXPECT_EQ(roll(), each.after);
    }
}

// Whichever ID finds the student, and whatever IDs were on record, the second read finds the same
// name as the first.
TEST_F(RosterImport, ARosterReadTwiceGivesTheSameLastNames) {
    const struct {
        std::string name;
        std::vector<std::pair<int, int>> students; ///< psid, stateid
        std::string stateId;                       ///< of the row
        std::string lastName;
    } cases[] = {
        {"nobody on record", {}, "11", "Vance III"},
        {"on record by both IDs", {{1, 11}}, "11", "Vance III"},
        {"on record by the PowerSchool ID alone", {{1, 0}}, "11", "Vance III"},
        {"on record with another State ID", {{1, 99}}, "11", "Vance III"},
        {"on record by the State ID alone", {{0, 11}}, "11", "Vance III"},
        {"a row without a State ID", {{1, 11}}, "", "Vance"},
        {"a row whose State ID holds no ID", {{1, 11}}, "Pending", "Vance"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        store.gtdata.replaceAll([&] {
            for (const auto& [psid, stateid] : each.students) {
                add({.psid = psid, .stateid = stateid, .lname = "Old"});
            }
        });
        const std::string text = line("1", each.stateId, "Vance", "III") + line("2", "22", "Lee");
        Row names;
        for (int read = 0; read < 2; ++read) {
            import(text);
            names.push_back(everyone().at(0).lname.str());
        }
        EXPECT_THAT(names, ElementsAre(each.lastName, each.lastName));
    }
}

// A record keeps a name with its suffix, a first name with its initial and both guardians in one
// field each: a second part that doesn't fit whole is refused, and the first stands alone.
TEST_F(RosterImport, APartThatItsJoinedFieldCantHoldWholeIsRefusedAndSaidSo) {
    const auto row = [](const std::string& psid, const std::string& stateid,
                        const std::string& lname, const std::string& suffix,
                        const std::string& guardians, const std::string& second) {
        Row cells(25);
        cells[0] = "0";
        cells[1] = "10";
        cells[2] = psid;
        cells[3] = stateid;
        cells[4] = lname;
        cells[5] = "Ann";
        cells[6] = "B";
        cells[18] = suffix;
        cells[19] = guardians;
        cells[20] = second;
        return join(cells, "\t") + "\n";
    };
    const std::string text = row("1", "11", "Vance", "2nd", "Gloria Abbott", "Curtis Abbott") +
                             row("2", "22", std::string(28, 'L'), "III",
                                 "Margaret Rodriguez-Hernandez", "Jonathan Rodriguez-Hernandez");
    const Roster roster = load(text);
    EXPECT_EQ(roster.rows.loaded(0).reason, "");
    EXPECT_EQ(roster.rows.loaded(1).reason,
              "Suffix: Too long for its field; Second guardian: Too long for its field");
    applyRoster(store, values, roster);
    const std::vector<Student> all = everyone();
    EXPECT_EQ(all.at(0).lname, "Vance 2nd");
    EXPECT_EQ(all.at(0).guardians, "Gloria Abbott Curtis Abbott");
    EXPECT_EQ(all.at(1).lname, std::string(28, 'L'));
    EXPECT_EQ(all.at(1).guardians, "Margaret Rodriguez-Hernandez");
}

// The comma form has no suffix column: a stored last name that is the row's with a suffix stays.
TEST_F(RosterImport, ARosterWithoutASuffixColumnLeavesTheStoredSuffix) {
    import(line("1", "11", "Vance", "III") + line("2", "22", "Lee", "Jr") + line("3", "33", "Ng"));
    import("10,1,11,Vance,Nora\n10,2,22,Leeds,Ann\n10,3,33,Ng III,Bo\n", Separator::Comma);
    EXPECT_THAT(roll(), ElementsAre("1 11 Vance III F", "2 22 Leeds F", "3 33 Ng III F"));
}

// Each cell is read as the student's field that it fills. One that holds no ID, beside the ID that
// finds the student, leaves that ID as it is stored; a cell that a line does not hold leaves its
// field; and any other that can't be read, as a shifted column gives them, holds its whole row
// back. So does a cell beyond the layout's last column.
TEST_F(RosterImport, EachCellIsReadByItsKindAndWhatCannotBeReadIsNotStored) {
    const Student old{.psid = 1001,
                      .stateid = 7000000001,
                      .lname = "Old",
                      .grade = "4",
                      .sch_code = "12-34-020",
                      .teacher = "Tea",
                      .dob = {2014, 6, 6},
                      .iep = "Y",
                      .phone = "555-0000",
                      .email = "old@example.org"};
    // A tab line of 25 cells, or of its first `cells`, with the cells of a case in their places,
    // counted from 0.
    const auto fullLine = [](const std::vector<std::pair<std::size_t, std::string>>& changes,
                             std::size_t cells = 25) {
        Row row = split("0,010,1001,7000000001,Lee,Ann,B,F,W,5,01/02/2015,555-0101,1 Elm,Millbrook,"
                        "SC,02901,N,020,,Mae Lee,Roy Lee,Yu,lee@example.org,N,N",
                        ',');
        row.resize(cells);
        for (const auto& [place, cell] : changes) {
            row.resize(std::max(row.size(), place + 1));
            row[place] = cell;
        }
        return join(row, "\t") + "\r\n";
    };
    constexpr std::size_t psid = 2;
    constexpr std::size_t stateid = 3;
    constexpr std::size_t grade = 9;
    constexpr std::size_t dob = 10;
    const std::string ids = "1001 7000000001 ";
    const std::string taken = "Lee|5|12-34-010|01/02/2015|555-0101|Yu|lee@example.org|N|03/15/2026";
    const std::string kept = "Old|4|12-34-020|06/06/2014|555-0000|Tea|old@example.org|Y|03/15/2026";
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"the whole row", fullLine({}), ids + taken + " |"},
        {"a State ID that holds no ID", fullLine({{stateid, "Pending"}}),
         ids + taken + " |Not an ID"},
        {"an empty State ID", fullLine({{stateid, ""}}), "1001 0 " + taken + " |"},
        {"a State ID too wide for its field", fullLine({{stateid, "70000000011"}}),
         ids + taken + " |Not an ID"},
        {"a PowerSchool ID that a spreadsheet rewrote", fullLine({{psid, "1.002E+03"}}),
         ids + taken + " |Not an ID"},
        {"a PowerSchool ID too wide for its field", fullLine({{psid, "1000000000001"}}),
         ids + taken + " |Not an ID"},
        {"a PowerSchool ID written with a point", fullLine({{psid, "1001.0"}}), ids + taken + " |"},
        {"an empty PowerSchool ID", fullLine({{psid, ""}}), "0 7000000001 " + taken + " |"},
        {"grades as people write them", fullLine({{grade, "Gr 5"}}), ids + taken + " |"},
        {"a grade with its ordinal", fullLine({{grade, "5th"}}), ids + taken + " |"},
        {"a school written whole", fullLine({{1, "12-34-010"}}), ids + taken + " |"},
        {"a birth date as a spreadsheet rewrites it", fullLine({{dob, "02-Jan-15"}}),
         ids + taken + " |"},
        {"empty cells after the last column", fullLine({{26, " "}}), ids + taken + " |"},
        {"a line that ends at the second guardian", fullLine({}, 21),
         ids + "Lee|5|12-34-010|01/02/2015|555-0101|Tea|old@example.org|Y|03/15/2026 |"},
        {"a grade that is none", fullLine({{grade, "Ungraded"}}), ids + kept + " |Not a grade"},
        {"a birth date that is none", fullLine({{dob, "5"}}), ids + kept + " |Not a date"},
        {"a birth date after today, as two digits of a year below 70 read",
         fullLine({{dob, "12/07/69"}}),
         ids + kept + " |Birthdate 12/07/2069 is after today, 03/15/2026."},
        {"a birth date after today", fullLine({{dob, "01/01/2030"}}),
         ids + kept + " |Birthdate 01/01/2030 is after today, 03/15/2026."},
        {"a school that is not on the list", fullLine({{1, "30"}}),
         ids + kept + " |School 030 is not on the school list (4 4)"},
        {"a school of another district", fullLine({{1, "56-78-010"}}),
         ids + kept + " |Not a school of the district"},
        {"a next school that is not on the list", fullLine({{17, "030"}}),
         ids + kept + " |Next school 030 is not on the school list (4 4)"},
        {"a name where the suffix stands", fullLine({{18, "Mae Lee"}}),
         ids + kept + " |Not a suffix"},
        {"an address where the state stands", fullLine({{13, "1 Elm"}, {14, "Millbrook"}}),
         ids + kept + " |Not a state"},
        {"a cell beyond the last column", fullLine({{25, "N"}}),
         ids + kept + " |26 cells where the layout has 25"},
        {"both, and an ID", fullLine({{psid, "1.002E+03"}, {grade, "W"}, {dob, "5"}}),
         ids + kept + " |Not an ID; Not a grade; Not a date"},
    };
    // Another student's row, for a State ID column that holds IDs.
    const std::string other = fullLine({{psid, "1002"}, {stateid, "7000000002"}, {grade, "3"}});
    for (const auto& [name, text, after] : cases) {
        store.gtdata.replaceAll([&] { add(old); });
        const Roster roster = load(text + other);
        ASSERT_EQ(roster.rows.size(), 2U) << name;
        applyRoster(store, values, roster);
        const Student s = everyone().at(0);
        EXPECT_EQ(
            std::to_string(s.psid) + " " + std::to_string(s.stateid) + " " +
                join({s.lname.str(), s.grade.str(), s.sch_code.str(), s.dob.text(), s.phone.str(),
                      s.teacher.str(), s.email.str(), s.iep.str(), s.l_update.text()},
                     "|") +
                " |" + roster.rows.loaded(0).reason,
            after)
            << name;
    }
    // Kindergarten and the year before it store as they always have, and a grade written with its
    // sign is its number.
    for (const auto& [cell, stored] : {std::pair{"PK", "-1"},
                                       {"P4", "-1"},
                                       {"0", "0"},
                                       {"K", "0"},
                                       {"+12", "12"},
                                       {"+05", "5"}}) {
        store.gtdata.replaceAll([&] { add(old); });
        import(fullLine({{ grade, cell }}));
        EXPECT_EQ(everyone().at(0).grade, stored) << cell;
    }
}

// A column inserted or deleted moves every later cell, and the field whose place a cell takes
// catches it: a ZIP code is no state, and a line of one cell too many has a column inserted or a
// comma left out of quotes. Such a row changes nobody, and the review shows why. A roster whose
// every row is so held back stores nothing, and no student is moved to Left District: its
// refusal names the first cell that held a row back.
TEST_F(RosterImport, AShiftedColumnIsRefusedAndChangesNobody) {
    addTheExampleSchools();
    const std::string tab = contentsOf(projectFile("examples/roster.txt"));
    // A tab roster with the cells of its lines changed, of those lines that `changes` names.
    const auto shifted = [](const std::function<void(Row&)>& change, const std::string& text,
                            const std::function<bool(std::size_t)>& changes = {}) {
        std::string changed;
        std::size_t number = 0;
        for (const std::string& each : split(text, '\n')) {
            Row cells = split(each, '\t');
            if (cells.size() > 1 && ++number > 1 && (!changes || changes(number))) {
                change(cells);
            }
            changed += join(cells, "\t") + "\n";
        }
        return changed;
    };
    const auto cellPhone = [](Row& cells) { cells.insert(cells.begin() + 12, "803-555-0199"); };
    const auto noCity = [](Row& cells) { cells.erase(cells.begin() + 13); };
    // Every teacher of the comma roster, such as "Mosley, Brenda", without its quotes.
    const std::string unquoted =
        std::regex_replace(contentsOf(projectFile("examples/roster-comma.csv")),
                           std::regex("\"(\\w+), (\\w+)\""), "$1, $2");
    import(tab);
    const std::vector<Student> before = everyone();

    const std::string line2 = "r.txt has no row that can be read: line 2 holds ";
    const std::string inserted = " but the layout has 25 columns, as where a column was inserted.";
    const std::tuple<void (*)(Context&), std::string, std::string> cases[] = {
        {&tabRoster, shifted([](Row& cells) { cells.insert(cells.begin() + 6, "Marie"); }, tab),
         line2 + "\"N\" in column 26," + inserted},
        {&tabRoster, shifted([](Row& cells) { cells.erase(cells.begin() + 6); }, tab),
         line2 + "\"12/07/2012\" in column 10, which is not a grade."},
        {&tabRoster, shifted(cellPhone, tab), line2 + "\"N\" in column 26," + inserted},
        {&tabRoster, shifted(noCity, tab), line2 + "\"29001\" in column 15, which is not a state."},
        {&commaRoster, unquoted,
         "r.txt has no row that can be read: line 1 holds \"Y\" in column 21, but the layout has "
         "20 columns, as where a column was inserted or a comma in a value is not in quotes."},
    };
    for (const auto& [screen, roster, refusal] : cases) {
        run(screen, [&, &roster = roster, &refusal = refusal](User& user) {
            user.press("Enter");
            user.chooseFile(folder.write("r.txt", roster));
            EXPECT_EQ(user.line(), refusal + " Nothing was changed.");
            EXPECT_TRUE(user.isDone()) << "neither the review nor the move is offered";
        });
        EXPECT_EQ(everyone(), before);
    }

    // Among sound rows, each such row is held back with its reason, and the others are read.
    const Roster mixed =
        load(shifted(noCity, shifted(cellPhone, tab, [](std::size_t line) { return line <= 3; }),
                     [](std::size_t line) { return line == 5; }));
    Row reasons;
    for (std::size_t i = 0; i < mixed.rows.size(); ++i) {
        if (const LoadedRow<RosterRow> row = mixed.rows.loaded(i); row.isHeldBack) {
            reasons.push_back(std::to_string(row.line) + " " + row.reason);
        }
    }
    EXPECT_THAT(reasons, ElementsAre(StartsWith("2 26 cells where the layout has 25; Not a state"),
                                     StartsWith("3 26 cells where the layout has 25; Not a state"),
                                     StartsWith("5 Not a state; Not a ZIP code")));
    EXPECT_EQ(mixed.rows.size(), 300U);
    applyRoster(store, values, mixed);
    EXPECT_EQ(everyone(), before);
}

// However many reasons a row joins, the review's last column has room for them all.
TEST_F(RosterImport, TheReviewHasRoomForEveryReasonOfARow) {
    Row cells(25);
    cells[0] = "0";
    cells[2] = "1.002E+03";
    cells[3] = "7000000001";
    cells[4] = "Lee";
    cells[9] = "W";
    cells[10] = "5";
    const Roster roster = load(join(cells, "\t") + "\n" + line("1", "11", "Kim"));
    const std::string reasons = "Not an ID; Not a grade; Not a date";
    ASSERT_EQ(roster.rows.loaded(0).reason, reasons);
    const Grid grid = reviewGrid("", roster.rows, RosterRow::fields());
    EXPECT_EQ(grid.columns.back().heading, "Reason");
    EXPECT_GE(grid.columns.back().width, static_cast<int>(reasons.size()));
}

// A roster that the record's rules refuse whole is refused before its review, and changes nobody:
// one whose schools, 101 to 104, are none of the school list's, and one whose birth dates were
// saved day first, where each date that reads both ways would be stored the wrong way round.
TEST_F(RosterImport, ARosterOfSchoolsOffTheListOrOfDatesDayFirstIsRefused) {
    addTheExampleSchools();
    const std::string roster = contentsOf(projectFile("examples/roster.txt"));
    import(roster);
    const std::vector<Student> before = everyone();
    const std::map<std::string, std::string> numbers{
        {"010", "101"}, {"015", "102"}, {"020", "103"}, {"030", "104"}};
    const auto renumbered = [&numbers](Row& schools) {
        for (std::string& school : schools) {
            school = numbers.at(school);
        }
    };
    const auto dayFirst = [](Row& dates) {
        for (std::string& date : dates) {
            const Row parts = split(date, '/');
            date = parts.at(1) + "/" + parts.at(0) + "/" + parts.at(2);
        }
    };
    const std::pair<std::string, std::string> cases[] = {
        {withColumn(roster, schoolColumn, renumbered),
         "r.txt has no row that can be read: line 2 holds \"103\" in column 2: School 103 is not "
         "on the school list (4 4)."},
        {withColumn(roster, dobColumn, dayFirst),
         "r.txt has its dates day first: line 4 holds \"20/07/2018\" in column 11, and no month "
         "is 20, so any date of the file may have its day and month swapped. Save the dates month "
         "first, as 07/20/2018, and use the file again."},
    };
    for (const auto& [text, refusal] : cases) {
        run(tabRoster, [&, &text = text, &refusal = refusal](User& user) {
            user.press("Enter");
            user.chooseFile(folder.write("r.txt", text));
            EXPECT_EQ(user.line(), refusal + " Nothing was changed.");
            EXPECT_TRUE(user.isDone()) << "neither the review nor the move is offered";
        });
        EXPECT_EQ(everyone(), before);
    }
}

// No row may give two students one ID: one that another student holds, nor one that an earlier row
// gives another. Such a row changes nobody, whether or not the review has held it back: the whole
// example roster with its State ID column sorted alone, two State IDs swapped, or an ID typed as
// another student's. A row that gives a student an ID that nobody holds is still taken.
TEST_F(RosterImport, ARowThatWouldGiveTwoStudentsOneIdIsHeldBack) {
    addTheExampleSchools();
    const std::string roster = contentsOf(projectFile("examples/roster.txt"));
    import(roster);
    // Of the scratch mark of the passes: a student whom only a row held back finds by his
    // PowerSchool ID keeps it set.
    const auto records = [this] {
        std::vector<Student> students = everyone();
        for (Student& student : students) {
            student.check1 = false;
        }
        return students;
    };
    const std::vector<Student> before = records();
    const std::string gavinAndKeira = "State ID 7005766163 is Keira S Abbott's and PowerSchool ID "
                                      "100212 is Gavin J Abbott's";
    const auto swapFirstTwo = [](Row& cells) { std::swap(cells[0], cells[1]); };
    const auto copyFirstToSixth = [](Row& cells) { cells[5] = cells[0]; };
    const struct {
        std::string name;
        std::size_t column;
        std::function<void(Row&)> change;
        std::size_t heldBack;
        std::string firstReason;
    } cases[] = {
        {"the State ID column sorted alone", stateidColumn,
         [](Row& ids) { std::ranges::sort(ids); }, 298,
         "State ID 7000049246 is Xavier D Huynh's and PowerSchool ID 100212 is Gavin J "
         "Abbott's"},
        {"two State IDs swapped", stateidColumn, swapFirstTwo, 2, gavinAndKeira},
        {"a State ID typed as another student's", stateidColumn, copyFirstToSixth, 1,
         "State ID 7001859211 is Gavin J Abbott's and PowerSchool ID 100191 is Bianca A "
         "Acosta's"},
        {"a PowerSchool ID typed as another student's", psidColumn, copyFirstToSixth, 1,
         "State ID 7002945190 is Bianca A Acosta's and PowerSchool ID 100212 is Gavin J "
         "Abbott's"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const std::string damaged = withColumn(roster, each.column, each.change);
        Roster reviewed = load(damaged);
        holdBackSharedIds(store.gtdata, reviewed);
        Row reasons;
        for (std::size_t i = 0; i < reviewed.rows.size(); ++i) {
            if (const LoadedRow<RosterRow> row = reviewed.rows.loaded(i); row.isHeldBack) {
                reasons.push_back(row.reason);
            }
        }
        EXPECT_EQ(reasons.size(), each.heldBack);
        EXPECT_EQ(reasons.empty() ? "" : reasons[0], each.firstReason);
        applyRoster(store, values, load(damaged));
        EXPECT_EQ(records(), before);
    }

    // Gavin is found by his PowerSchool ID, Keira by her State ID.
    const RecordId gavin = *store.gtdata.find(Key::PowerSchoolId, 100212);
    const RecordId keira = *store.gtdata.find(Key::PowerSchoolId, 100164);
    const auto newStateId = [](Row& ids) { ids[0] = "7999999999"; };
    const auto newPowerSchoolId = [](Row& ids) { ids[1] = "199999"; };
    import(withColumn(withColumn(roster, stateidColumn, newStateId), psidColumn, newPowerSchoolId));
    EXPECT_EQ(fetch(gavin).stateid, 7999999999);
    EXPECT_EQ(fetch(keira).psid, 199999);
}

// A deleted student keeps his IDs, since he can be recovered; and a file can't give one ID to two
// students itself.
TEST_F(RosterImport, NoRowTakesADeletedStudentsIdOrOneThatAnEarlierRowGives) {
    Student deleted{.psid = 5, .stateid = 55, .lname = "Gone", .fname = "Dee"};
    deleted.deleted = true;
    add(deleted);
    add({.psid = 1, .lname = "Old"});
    const Roster roster = load(line("5", "", "New") + line("1", "55", "Old") +
                               line("7", "77", "A") + line("8", "77", "B") + line("2", "", "C"));
    Roster reviewed = roster;
    holdBackSharedIds(store.gtdata, reviewed);
    Row reasons;
    for (std::size_t i = 0; i < reviewed.rows.size(); ++i) {
        reasons.push_back(reviewed.rows.loaded(i).reason);
    }
    EXPECT_THAT(reasons,
                ElementsAre("PowerSchool ID 5 is Dee Gone's, who is deleted and can be "
                            "recovered",
                            "State ID 55 is Dee Gone's, who is deleted and can be recovered", "",
                            "State ID 77 is A's (line 3)", ""));
    applyRoster(store, values, roster);
    EXPECT_THAT(roll(), ElementsAre("5 55 Gone F", "1 0 Old T", "2 0 C F", "7 77 A F"));
}

// The review shows why a row is held back before it asks, and the move that follows takes nobody
// whom the row names.
TEST_F(RosterImport, TheReviewNamesTheStudentWhoHoldsTheId) {
    addTheExampleSchools();
    const std::string roster = contentsOf(projectFile("examples/roster.txt"));
    import(roster);
    const std::vector<Student> before = everyone();
    run(tabRoster, [&](User& user) {
        user.press("Enter");
        user.chooseFile(folder.write("r.txt", withColumn(roster, stateidColumn, [](Row& ids) {
                                         std::swap(ids[0], ids[1]);
                                     })));
        ASSERT_EQ(user.gridHeadings().back(), "Reason");
        Row reasons;
        for (const Row& row : user.gridRows()) {
            if (!row.back().empty()) {
                reasons.push_back(row[3] + ": " + row.back());
            }
        }
        EXPECT_THAT(reasons, ElementsAre("Gavin: State ID 7005766163 is Keira S Abbott's and "
                                         "PowerSchool ID 100212 is Gavin J Abbott's",
                                         "Keira: State ID 7001859211 is Gavin J Abbott's and "
                                         "PowerSchool ID 100164 is Keira S Abbott's"));
        user.press("Esc T Enter Enter Enter");
    });
    EXPECT_EQ(everyone(), before);
}

TEST_F(RosterImport, AGiftedStudentWhoIsBackIsServedAgain) {
    for (const auto& [before, after] :
         {std::pair{"No-LeftDist", "Yes"}, {"Yes-Moved", "Yes"}, {"No-Admin", "No-Admin"}}) {
        store.gtdata.replaceAll([&, serving = before] {
            add({.psid = 1, .sch_code = "00-00-000", .gtstatus = "GT-AB", .gtserve = serving});
        });
        import(line("1", "", "Lee"));
        EXPECT_EQ(everyone().at(0).gtserve, after);
        EXPECT_EQ(everyone().at(0).school, "Alder Elementary");
    }
}

// The comma roster also as a tool that keeps numbers as decimals writes it: 100001.0.
TEST_F(RosterImport, NamesArriveUnchangedFromEveryEncoding) {
    addTheExampleSchools();
    const std::string text = contentsOf(projectFile("examples/roster.txt"));
    const std::string utf16 = unicodeText(text);
    const std::string comma = contentsOf(projectFile("examples/roster-comma.csv"));
    std::string withPoints;
    for (const std::string& line : split(comma, '\n')) {
        if (!line.empty()) {
            withPoints +=
                std::regex_replace(line, std::regex("^(\"\\d+\",)(\\d+),(\\d+),"), "$1$2.0,$3.0,") +
                "\n";
        }
    }
    ASSERT_THAT(withPoints, HasSubstr("\"010\",100001.0,7001373000.0,\"Zamora\""));
    for (const auto& [bytes, form] : {std::pair{text, Separator::Tab},
                                      {utf16, Separator::Tab},
                                      {toCodePage(text), Separator::Tab},
                                      {comma, Separator::Comma},
                                      {withPoints, Separator::Comma}}) {
        store.gtdata.replaceAll([] {});
        import(bytes, form);
        Row names;
        for (const Student& student : everyone()) {
            names.push_back(student.lname.str() + "/" + student.fname.str());
        }
        EXPECT_EQ(names.size(), 300U);
        EXPECT_THAT(names, testing::IsSupersetOf({HasSubstr("Muñoz/Zoë"), HasSubstr("O'Neil/"),
                                                  HasSubstr("Carter, Jr./William \"Trey\"")}));
    }
}

// Only a roster of the other form is sent to the other item: one of this form, saved with the
// other separator, has the wrong columns for it. The menus hand each import the items to name.
TEST_F(RosterImport, AFileOfTheOtherFormIsRefusedAndChangesNobody) {
    add({.psid = 1, .lname = "Kept"});
    std::string tabRosterInCommas = contentsOf(projectFile("examples/roster.txt"));
    std::ranges::replace(tabRosterInCommas, '\t', ',');
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {contentsOf(projectFile("examples/roster-comma.csv")), "2",
         "has commas between its columns; this import reads a tab-delimited text file, and 3 5 2 "
         "PS Demographic Comma Delimited a CSV file (comma delimited). Nothing was changed."},
        {contentsOf(projectFile("examples/roster.txt")), "5 2",
         "has tabs between its columns; this import reads a CSV file (comma delimited), and 3 2 "
         "Import Demographic (ZARN01) a tab-delimited text file. Nothing was changed."},
        {tabRosterInCommas, "2",
         "has commas between its columns; this import reads a tab-delimited text file. Nothing "
         "was changed."},
        {contentsOf(projectFile("examples/performance-task.csv")), "5 2",
         "has no row with a State ID in column 3: line 2 holds \"Millbrook\" there; its titles "
         "are those of the state's task results, which 3 1 3 2 Performance Task reads."},
    };
    for (const auto& [text, keys, why] : cases) {
        run(exptmenu, [&, &text = text, &keys = keys, &why = why](User& user) {
            user.press(keys);
            user.press("Enter");
            user.chooseFile(folder.write("r.txt", text));
            EXPECT_THAT(user.line(), HasSubstr(why));
            user.press(keys.size() > 1 ? "0 0" : "0");
            EXPECT_TRUE(user.isDone());
        });
        EXPECT_THAT(roll(), ElementsAre("1 0 Kept F"));
    }
}

// A roster of the other layout saved in this one's form, or another file, adds no student.
TEST_F(RosterImport, AFileWithoutAnIdWhereTheRosterHasOneIsRefused) {
    add({.psid = 1, .lname = "Kept"});
    std::string commaRosterInTabs = contentsOf(projectFile("examples/roster-comma.csv"));
    std::erase(commaRosterInTabs, '"');
    std::ranges::replace(commaRosterInTabs, ',', '\t');
    std::string tabRosterInCommas = contentsOf(projectFile("examples/roster.txt"));
    std::ranges::replace(tabRosterInCommas, '\t', ',');
    const std::tuple<std::string, Separator, std::string> cases[] = {
        {commaRosterInTabs, Separator::Tab,
         "has no row with a State ID in column 4: line 1 holds \"Zamora\" there."},
        // Its IDs are shifted into the name's place, where no name is a number.
        {tabRosterInCommas, Separator::Comma,
         "has no row with a last name in column 4: line 2 holds \"7001859211\" there."},
    };
    for (const auto& [text, form, why] : cases) {
        EXPECT_THAT(failureOf([&, &text = text, form = form] { import(text, form); }),
                    HasSubstr(why));
        EXPECT_THAT(roll(), ElementsAre("1 0 Kept F"));
    }

    // Among rows that are read, such a row is only shown, with its reason.
    const Roster mixed = load(line("2", "7", "Lee") + line("3", "8", " 9 "));
    ASSERT_EQ(std::pair(mixed.rows.size(), mixed.rows.unreadCount()), std::pair(1UL, 1UL));
    EXPECT_EQ(mixed.rows.reasonUnread(0), "Not a name");
    applyRoster(store, values, mixed);
    EXPECT_THAT(roll(), ElementsAre("1 0 Kept T", "2 7 Lee F"));
}

TEST_F(RosterImport, RunsFromTheDateOfDataToTheMove) {
    const RecordId gone = add({.psid = 9, .lname = "Gone", .sch_code = "12-34-010"});
    run(tabRoster, [&](User& user) {
        user.fill("Date", "08/15/2025");
        user.press("Enter");
        user.chooseFile(folder.write("r.txt", line("1", "11", "Zim") + line("2", "", "abel") +
                                                  line("999999999999", "", "Long")));
        EXPECT_EQ(user.gridHeadings().front(), "Stud ID");
        const std::vector<Row> rows = user.gridRows();
        EXPECT_THAT((Row{rows.at(0)[2], rows.at(1)[0], rows.at(2)[5]}),
                    ElementsAre("abel", "999999999999", "010"));
        user.press("Ctrl+W");
        EXPECT_THAT(user.text(), HasSubstr("Did end of alphabet last names appear?"));
        user.press("T Enter");
        EXPECT_EQ(user.valueOf("Date"), "08/15/2025");
        EXPECT_THAT(user.text(), HasSubstr("1 of the 4 students was not in r.txt: they will move "
                                           "to Left District."));
        user.press("Enter Enter");
        EXPECT_EQ(user.line(), "1 student was moved to Left District.");
    });
    EXPECT_EQ(fetch(gone).sch_code, "00-00-000");
    EXPECT_EQ(everyone().back().sch_code, "12-34-010");
    EXPECT_EQ(everyone().back().l_update, Date(2025, 8, 15));
}

// The student whom a row that could not be read names is in the file, but was not updated: the
// move would take them too. A row read by its other ID is no such row.
TEST_F(RosterImport, AfterARowThatCouldNotBeReadNobodyIsMovedToLeftDistrict) {
    const RecordId gone = add({.psid = 9, .lname = "Gone", .sch_code = "12-34-010"});
    const RecordId known = add({.psid = 3, .lname = "Known", .sch_code = "12-34-010"});
    std::string sevenUnread;
    for (int i = 0; i < 7; ++i) {
        sevenUnread += line(std::to_string(i) + ".5", "", "Lost");
    }
    const std::pair<std::string, std::string> cases[] = {
        {line("1", "11", "Zim") + line("2", "Pending", "New") + line("3.5", "33", "Known") +
             line("4.00004E+05", "7.0E+09", "Lost") + line("1000000000003", "", "Known"),
         "No student was moved to Left District: 3 rows of r.txt could not be read or taken (lines 3, 4 "
         "and 5). Mend the file and import it again."},
        {line("1", "11", "Zim") + sevenUnread,
         "No student was moved to Left District: 7 rows of r.txt could not be read or taken (lines 2, 3, "
         "4, 5 and 3 more). Mend the file and import it again."},
    };
    for (const auto& [text, refusal] : cases) {
        run(tabRoster, [&, &text = text, &refusal = refusal](User& user) {
            user.press("Enter");
            user.chooseFile(folder.write("r.txt", text));
            EXPECT_EQ(user.gridHeadings().back(), "Reason");
            user.press("Esc T Enter");
            EXPECT_TRUE(user.isDone()) << "the move is not offered";
            EXPECT_EQ(user.line(), refusal);
        });
        EXPECT_EQ(fetch(gone).sch_code, "12-34-010");
        EXPECT_EQ(fetch(known).sch_code, "12-34-010");
    }
    EXPECT_THAT(roll(), testing::Contains("2 0 New T")) << "a row of its PowerSchool ID is read";
}

// A row held back for a cell of its own still finds its student, who is on the roster: the move
// runs, and takes only the student whom the roster does not name.
TEST_F(RosterImport, ARowHeldBackThatFindsItsStudentLetsTheMoveRun) {
    const RecordId gone = add({.psid = 9, .lname = "Gone", .sch_code = "12-34-010"});
    const RecordId known =
        add({.psid = 3, .lname = "Known", .grade = "4", .sch_code = "12-34-010"});
    const std::string heldBack =
        join({"0", "10", "3", "", "Known", "Ann", "", "F", "W", "Ungraded"}, "\t") + "\n";
    run(tabRoster, [&](User& user) {
        user.press("Enter");
        user.chooseFile(folder.write("r.txt", line("1", "11", "Zim") + heldBack));
        EXPECT_EQ(user.gridHeadings().back(), "Reason");
        user.press("Esc T Enter");
        EXPECT_THAT(user.text(), HasSubstr("1 of the 3 students was not in r.txt: they will move "
                                           "to Left District."));
        user.press("Enter Enter");
        EXPECT_EQ(user.line(), "1 student was moved to Left District.");
    });
    EXPECT_EQ(fetch(gone).sch_code, "00-00-000");
    EXPECT_EQ(fetch(known).sch_code, "12-34-010");
    EXPECT_EQ(fetch(known).grade, "4") << "the row is held back";
}

// As Cancel does on a test's date screen. The referral import asks for its date in the same way.
TEST_F(RosterImport, LeavingTheDateOfDataEndsTheImportBeforeTheFileIsChosen) {
    const std::vector<std::function<void(User&)>> ways{[](User& user) { user.press("Esc"); },
                                                       [](User& user) { user.clickCloseBox(); },
                                                       [](User& user) {
                                                           user.fill("Date", "01012099");
                                                           user.press("Tab Esc");
                                                           EXPECT_EQ(user.title(), "Date of Data");
                                                           user.press("Esc");
                                                       }};
    for (const auto screen : {&tabRoster, &commaRoster, &referrals}) {
        for (const auto& leave : ways) {
            run(*screen, [&](User& user) {
                ASSERT_EQ(user.title(), "Date of Data");
                leave(user);
                EXPECT_TRUE(user.isDone());
            });
        }
    }
}

TEST_F(RosterImport, OneDistrictReviewsEveryFieldOfTheTabForm) {
    values.disnum = "98-52";
    store.transaction([&] {
        store.schadd.replaceAll({{"98-52-001", "First School"}});
        store.rebuildSchoolList();
    });
    const std::tuple<void (*)(Context&), std::string, std::size_t> cases[] = {
        {&tabRoster, "0\t1\t2\t3\n", 26}, {&commaRoster, "1,2,3\n", 10}};
    for (const auto& [screen, text, columns] : cases) {
        run(screen, [&, expected = columns](User& user) {
            user.press("Enter");
            user.chooseFile(folder.write("r.txt", text));
            EXPECT_EQ(user.gridHeadings().size(), expected);
        });
    }
}

TEST_F(RosterImport, ARosterOfNobodyEnrolledMovesNobody) {
    Student expected{.psid = 9, .lname = "Lee", .grade = "05"};
    expected.id = add(expected);
    run(tabRoster, [&](User& user) {
        reachQuestion(user, "Status\tSchool\n2\t010\t1001\t7000000001\tLi\n");
        user.press("T Enter");
        EXPECT_TRUE(user.isDone());
    });
    expected.check1 = true;
    EXPECT_EQ(fetch(expected.id), expected);
}

TEST_F(RosterImport, WhatIsRefusedOrFailsChangesNothing) {
    add({.psid = 1, .lname = "First"});
    add({.psid = 2, .lname = "Second"});
    const std::vector<Student> before = everyone();
    const std::string text = line("1", "", "A") + line("2", "", "B") + line("3", "", "C");

    run(tabRoster, [&](User& user) {
        reachQuestion(user, text);
        user.press("Enter");
        EXPECT_TRUE(user.isDone());
    });
    run(commaRoster, [&](User& user) {
        user.press("Enter");
        user.chooseFile(folder.write("open.csv", "10,1,0,A\n10,2,0,\"B\n"));
        EXPECT_THAT(user.line(), HasSubstr("open.csv, line 2"));
    });
    makeFail("UPDATE ON gtdata", "new.psid = 2");
    run(tabRoster, [&](User& user) {
        reachQuestion(user, text);
        user.press("T Enter");
        EXPECT_THAT(user.line(), HasSubstr("Nothing was changed."));
    });
    EXPECT_EQ(everyone(), before);
    EXPECT_TRUE(store.gtdata.find(Key::PowerSchoolId, 2)) << "the orders are back";
}

TEST_F(RosterImport, AFailedMoveLeavesTheImportStandingAndSaysSo) {
    add({.psid = 9, .lname = "Gone"});
    makeFail("UPDATE ON gtdata", "new.sch_code = '00-00-000'");
    run(tabRoster, [&](User& user) {
        reachQuestion(user, line("1", "", "New"));
        user.press("T Enter Enter Enter");
        EXPECT_THAT(user.line(), HasSubstr("The roster was imported, but no student was moved."));
        EXPECT_THAT(user.line(), Not(HasSubstr("Nothing was changed")));
    });
    EXPECT_THAT(roll(), ElementsAre("9 0 Gone T", "1 0 New F"));
}

} // namespace
} // namespace zarn
