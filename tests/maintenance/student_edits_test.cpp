// Student Data and View All Data ask the same rules of what is typed into a student, and refuse
// a value with the same line. Each case is tried on both screens.
#include "maintenance/tools_menu.h"
#include "shell/range_screen.h"
#include "support/screen_fixture.h"

namespace zarn {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

const Date tested{2025, 10, 1};

class StudentEdits : public ScreenTest {
protected:
    StudentEdits() {
        Student ash{.psid = 4012,
                    .stateid = 5550001,
                    .lname = "Ash",
                    .fname = "Al",
                    .grade = "3",
                    .sch_code = "12-34-010",
                    .school = "Alder Elementary",
                    .refrd = true,
                    .refrd_d = tested,
                    .pd_gr = "3.80",
                    .pd_g = "3",
                    .pd_gr_d = tested,
                    .l_update = {2026, 3, 1}};
        ash.aptitude[0] = {"CogAT", "97", "90", "80", "70", "", "3", tested};
        ash.achievement[0] = {"MAP", "97", "90", "3", tested};
        ash.achievement[1] = {"SCReady", "650", "700", "3", tested};
        ash.achievement[2] = {"SB", "97", "", "3", tested};
        ash.id = add(ash);
        add({.psid = 4013, .stateid = 5550002, .lname = "Baker", .fname = "Bo", .grade = "4"});
        add({.psid = 4014, .lname = "Cole", .fname = "Cy", .grade = "5"});
        // Recover Deleted Students can bring her back, so her IDs are still hers.
        add({.deleted = true, .psid = 4015, .stateid = 5550004, .lname = "Dunn", .fname = "Di"});
    }

    // On Student Data, which opens on Ash.
    void onStudentData(const std::function<void(User&)>& script) {
        run(selecte, [&](User& user) {
            user.press("Enter");
            ASSERT_EQ(user.valueOf("Name (L,F)"), "Ash");
            script(user);
        });
    }

    // On View All Data, whose first row is Ash's.
    void onViewAllData(const std::function<void(User&)>& script) {
        column_ = 0;
        run(DELTOOLS, [&](User& user) {
            user.press("5");
            script(user);
        });
    }

    // Goes to Ash's cell of the field, and tells what it shows.
    std::string goToCell(User& user, std::string_view field) {
        const auto named = std::ranges::find(studentFields(), field, &StudentField::name);
        EXPECT_NE(named, studentFields().end()) << field;
        const auto wanted = static_cast<std::size_t>(named - studentFields().begin());
        for (; column_ < wanted; ++column_) {
            user.press("Right");
        }
        for (; column_ > wanted; --column_) {
            user.press("Left");
        }
        return cellOfAsh(user);
    }

    // Types into Ash's cell of the field, and tells what the line says.
    std::string typeInGrid(User& user, std::string_view field, std::string_view typed) {
        goToCell(user, field);
        user.press("Enter Ctrl+A Backspace");
        user.type(typed);
        user.press("Enter");
        return user.line();
    }

    std::string cellOfAsh(User& user) { return user.gridRows().at(0).at(column_); }

    std::size_t column_ = 0;
};

struct Refusal {
    std::string label; ///< on Student Data
    std::string field; ///< on View All Data
    std::string typed; ///< on both, or the item picked from Student Data's list
    std::string said;  ///< the reason, and what follows it
    /// Where the field's reader refuses the value: the field as Student Data names it before the
    /// reason. View All Data names it by its heading, the field's name.
    std::string shown;
    bool picked = false;
    /// Where the words of a record's rule begin with the field's name on Student Data, so that
    /// only View All Data names it before them, by its heading.
    bool namesItself = false;

    std::string onStudentData() const { return shown.empty() ? said : shown + ": " + said; }
    std::string onViewAllData() const {
        return shown.empty() && !namesItself ? said : field + ": " + said;
    }
};

// Each is a value that would mislead an evaluation, an import or a list by school. The first are
// refused by the field's reader, as every file's cell is, whole: no entry drops a character of
// what was typed, stops at the field's width or reads it as another value.
const std::vector<Refusal> refusals{
    {"Achievement 1 R/E", "db01er", "150",
     "Out of range: MAP is scored in percentiles, from 1 to 99", "R/E"},
    {"Achievement 2 M", "db02m", "99",
     "Out of range: SCReady is scored in scale scores, from 100 to 999", "M"},
    {"Achievement 2 R/E", "db02er", "1000", "Out of range: SCReady is scored in scale scores",
     "R/E"},
    {"Aptitude 1 V", "da01v", "0", "Out of range: a percentile is a number from 1 to 99", "V"},
    {"Aptitude 1 NV", "da01nv", "128", "Out of range: a percentile is a number from 1 to 99", "NV"},
    {"Aptitude 1 NV", "da01nv", "97.5", "Not a score: a percentile is a number from 1 to 99", "NV"},
    {"Aptitude 1 NV", "da01nv", "-1", "Not a score", "NV"},
    {"Pri V", "ptp_v", "1000",
     "Out of range: a performance-task score is a number of points, from 0 to 999", "V"},
    {"Grade", "grade", "13", "Not a grade: grades run from 1 to 12", "Grade"},
    {"Grade", "grade", "128", "Not a grade", "Grade"},
    {"Aptitude 1 Gr", "da01g", "20", "Not a grade", "Gr"},
    {"Grade GPA", "pd_gr", "4.01", "Not on 4.00 scale: a GPA is written as 3.85, from 0 to 4.00",
     "GPA"},
    {"Grade GPA", "pd_gr", "38.5", "Not on 4.00 scale", "GPA"},
    {"Grade GPA", "pd_gr", "-1", "Not on 4.00 scale", "GPA"},
    {"Grade GPA", "pd_gr", "1.5E+02", "Not a number: a GPA is written as 3.85", "GPA"},
    {"Grade GPA", "pd_gr", "0", "No GPA: a GPA of 0 is none", "GPA"},
    {"PS ID", "psid", "1.00212E+05", "Not an ID: an ID is digits alone, up to 12", "PS ID"},
    {"PS ID", "psid", "1001-7", "Not an ID", "PS ID"},
    {"State ID", "stateid", "70080880630", "Not an ID: an ID is digits alone, up to 10",
     "State ID"},
    {"Form A", "aform", "1.5E+02", "Not a year: a year is written with four digits", "Form A"},
    {"Form A", "aform", "12", "Not a year", "Form A"},
    {"WildCard", "gtflag", "ABC", "Too long for its field: a code is letters and digits, up to 2",
     "WildCard"},
    {"Birthdate", "dob", "02/30/2016", "Not a date: a date is written as 10/20/2025", "Birthdate"},
    {"BEDs", "sch_code", "1234999",
     "Not a school of the district: a school code is one of the school list", "BEDs"},
    {"BEDs", "sch_code", "12-34-999", "Not a school of the district", "BEDs"},
    {"BEDs", "sch_code", "All", "Not a school of the district", "BEDs"},
    // The rules beyond the value, which say what they are about.
    {"Achievement 3 Name", "db03n", "SCReady",
     "SCReady is scored in scale scores, from 100 to 999, but the reading score is 97.", "", true},
    {"Achievement 2 Name", "db02n", "MAP",
     "MAP is scored in percentiles, from 1 to 99, but the reading score is 650.", "", true},
    {"BEDs", "sch_code", "", "No school: every student belongs to a school"},
    {"PS ID", "psid", "999", "A PS ID is a number from 1000 to 999999999999."},
    {"DU", "l_update", "03/16/2026", "The date of data can't be later than today, 03/15/2026"},
    {"Referred Date", "refrd_d", "", "The student is marked referred, and the referral list"},
    {"Achievement 1 Date", "db01d", "12/31/1999", "Only results dated 01/01/2000 to 06/30/2026"},
    // The record's own rules, which name the field first, unless their words do.
    {"PS ID", "psid", "4013", "PowerSchool ID 4013 is Bo Baker's. Esc takes back", "PS ID"},
    {"PS ID", "psid", "4015",
     "PowerSchool ID 4015 is Di Dunn's, who is deleted and can be recovered.", "PS ID"},
    {"State ID", "stateid", "5550002", "State ID 5550002 is Bo Baker's. Esc takes back", "", false,
     true},
    {"State ID", "stateid", "5550004", "State ID 5550004 is Di Dunn's, who is deleted", "", false,
     true},
    {"Birthdate", "dob", "01/01/2030", "Birthdate 01/01/2030 is after today, 03/15/2026.", "",
     false, true},
    {"Achievement 1 Date", "db01d", "03/16/2026",
     "Achievement date 03/16/2026 is after today, 03/15/2026.", "Date"},
    {"Grade Date", "pd_gr_d", "04/01/2026", "GPA date 04/01/2026 is after today", "Date"},
    {"Referred Date", "refrd_d", "03/16/2026", "Referral date 03/16/2026 is after today", "Date"},
    {"Date", "zarn_date", "01/01/2030",
     "Status date 01/01/2030 is after 06/30/2027, the end of the school year 2026-27, "
     "by which services begin.",
     "Date"},
};

TEST_F(StudentEdits, StudentDataRefusesAndTheFieldKeepsWhatItHeld) {
    const std::vector<Student> before = everyone();
    onStudentData([](User& user) {
        for (const Refusal& refusal : refusals) {
            const std::string held = user.valueOf(refusal.label);
            if (refusal.picked) {
                user.pick(refusal.label, refusal.typed);
            } else {
                user.fill(refusal.label, refusal.typed);
            }
            user.press("Tab");
            EXPECT_THAT(user.line(), StartsWith(refusal.onStudentData()))
                << refusal.label << " " << refusal.typed;
            EXPECT_EQ(user.focused(), refusal.label);
            if (!refusal.picked) {
                EXPECT_EQ(user.valueOf(refusal.label), refusal.typed) << "as typed, whole";
            }
            user.press("Esc");
            EXPECT_THAT(user.line(), HasSubstr(refusal.said.substr(0, 20))) << refusal.label;
            EXPECT_EQ(user.valueOf(refusal.label), held) << refusal.label;
        }
        user.press("Alt+C");
        EXPECT_EQ(user.title(), "Select/Edit Student Range Screen");
    });
    EXPECT_EQ(everyone(), before);
}

// Both screens read a task's scores as they are read in every file, whatever is typed.
TEST_F(StudentEdits, ATaskScoreIsReadAsItsFilesAre) {
    const std::vector<Student> before = everyone();
    const std::string notAScore = ": Not a score: a performance-task score is a number of points";
    onStudentData([&](User& user) {
        user.fill("Int NV", "N/A");
        user.press("Tab");
        EXPECT_THAT(user.line(), StartsWith("NV" + notAScore));
        user.press("Esc");
    });
    onViewAllData([&](User& user) {
        for (const char* field : {"ptp_v", "dcnv"}) {
            const std::string held = goToCell(user, field);
            EXPECT_THAT(typeInGrid(user, field, "N/A"), StartsWith(field + notAScore)) << field;
            user.press("Esc");
            EXPECT_EQ(cellOfAsh(user), held) << field;
        }
    });
    EXPECT_EQ(everyone(), before);
}

// Student Data offers codes in pick lists; View All Data takes a code only as its table spells it,
// case and blanks aside.
TEST_F(StudentEdits, ViewAllDataTakesACodeOnlyFromItsTable) {
    onViewAllData([&](User& user) {
        for (const auto& [field, typed, said] :
             {std::tuple{"gtstatus", "Gifted",
                         "gtstatus: Not a code of Status: it is one of No, GT-96, GT-AB"},
              {"gtserve", "Sure", "gtserve: Not a code of Serving: it is one of"},
              {"artmusstat", "Serving", "artmusstat: Not a code of Artistic Status"}}) {
            const std::string held = goToCell(user, field);
            EXPECT_THAT(typeInGrid(user, field, typed), StartsWith(said)) << field;
            user.press("Esc");
            EXPECT_EQ(cellOfAsh(user), held) << field;
        }
        EXPECT_EQ(typeInGrid(user, "gtserve", " no-nextyear "), "");
        EXPECT_EQ(cellOfAsh(user), "No-NextYear");
    });
    EXPECT_EQ(fetch(1).gtserve, "No-NextYear");
}

// What a field's reader reads in what was typed is what both screens store: its standard form.
TEST_F(StudentEdits, BothScreensStoreWhatTheFieldsReaderReads) {
    const struct {
        std::string label;
        std::string field;
        std::string typed;
        std::string shown; ///< on both screens, once stored
    } cases[]{{"PS ID", "psid", "100212.0", "100212"},
              {"State ID", "stateid", "7008088063.0", "7008088063"},
              {"Birthdate", "dob", "10/20/25", "10/20/2025"},
              {"Grade", "grade", "+12", "12"},
              {"Grade GPA", "pd_gr", "3.85", "3.85"},
              {"Aptitude 1 NV", "da01nv", "98.0", "98"},
              {"Form A", "aform", "2024", "2024"},
              {"Gender", "gender", "f", "F"},
              {"WildCard", "gtflag", "ab", "AB"}};
    const Student before = fetch(1);
    Student expected = before;
    expected.psid = 100212;
    expected.stateid = 7008088063;
    expected.dob = {2025, 10, 20};
    expected.grade = "12";
    expected.pd_gr = "3.85";
    expected.aptitude[0].nonverbal = "98";
    expected.aform = 2024;
    expected.gender = "F";
    expected.gtflag = "AB";
    onStudentData([&](User& user) {
        for (const auto& each : cases) {
            user.fill(each.label, each.typed);
            user.press("Tab");
            EXPECT_EQ(user.line(), "") << each.label;
            EXPECT_EQ(user.valueOf(each.label), each.shown) << each.label;
        }
    });
    EXPECT_EQ(fetch(1), expected);
    store.gtdata.change(1, [&](Student& ash) { ash = before; });
    onViewAllData([&](User& user) {
        for (const auto& each : cases) {
            EXPECT_EQ(typeInGrid(user, each.field, each.typed), "") << each.field;
            EXPECT_EQ(cellOfAsh(user), each.shown) << each.field;
        }
    });
    EXPECT_EQ(fetch(1), expected);
}

TEST_F(StudentEdits, ViewAllDataRefusesWhatStudentDataRefusesWithTheSameLine) {
    const std::vector<Student> before = everyone();
    // Each way of leaving gives up the refused value, and a second would close the window.
    const std::vector<std::function<void(User&)>> givingUp{
        [](User& user) { user.press("Esc"); },
        [](User& user) { user.press("Alt+C"); },
        [](User& user) { user.press("Ctrl+W"); },
        [](User& user) { user.clickCloseBox(); },
    };
    onViewAllData([&](User& user) {
        std::size_t way = 0;
        for (const Refusal& refusal : refusals) {
            const std::string held = goToCell(user, refusal.field);
            EXPECT_THAT(typeInGrid(user, refusal.field, refusal.typed),
                        StartsWith(refusal.onViewAllData()))
                << refusal.field << " " << refusal.typed;
            givingUp[way++ % givingUp.size()](user);
            ASSERT_THAT(user.title(), StartsWith("View Data")) << refusal.field;
            EXPECT_EQ(cellOfAsh(user), held) << refusal.field;
            // As on Student Data, the line says what is back, and no longer offers Esc.
            EXPECT_THAT(user.line(),
                        AllOf(HasSubstr(refusal.said.substr(0, 20)),
                              StartsWith(held.empty() ? "The field is empty again"
                                                      : held + " is back in the field"),
                              Not(HasSubstr("Esc takes back"))))
                << refusal.field << " " << way;
        }
    });
    EXPECT_EQ(everyone(), before);
}

// The user may type a row's scores before its test, or pick its test first; a scale score is
// taken only for a state test.
TEST_F(StudentEdits, StudentDataTakesARowFromItsScoresOrItsTestFirst) {
    onStudentData([](User& user) {
        user.fill("Achievement Enter-> R/E", "150");
        user.fill("Achievement Enter-> M", "97");
        user.press("Tab");
        EXPECT_EQ(user.line(), "");
        user.pick("Achievement Enter-> Name", "SCReady");
        EXPECT_THAT(user.line(), StartsWith("SCReady is scored in scale scores"));
        user.press("Esc");
        EXPECT_EQ(user.valueOf("Achievement Enter-> Name"), "");
        user.fill("Achievement Enter-> M", "");
        user.pick("Achievement Enter-> Name", "SCReady");
        user.fill("Achievement Enter-> Gr", "3");
        user.fill("Achievement Enter-> Date", "04302025");
        user.pick("Achievement 4 Name", "MAP");
        user.fill("Achievement 4 R/E", "150");
        user.press("Tab");
        EXPECT_THAT(user.line(), StartsWith("R/E: Out of range: MAP is scored in percentiles"));
        user.fill("Achievement 4 R/E", "98");
        user.fill("Achievement 4 Date", "10012025");
        user.fill("BEDs", "00-00-000");
        user.fill("State ID", "");
        user.press("Tab");
        EXPECT_EQ(user.line(), "");
        user.press("Alt+U");
        EXPECT_EQ(user.line(), "");
    });
    const Student ash = fetch(1);
    const auto holds = [&](std::string_view test, std::string_view reading) {
        return std::ranges::any_of(ash.achievement, [&](const AchievementResult& result) {
            return result.name == test && result.reading == reading;
        });
    };
    EXPECT_TRUE(holds("SCReady", "150"));
    EXPECT_TRUE(holds("MAP", "98"));
    EXPECT_EQ(ash.sch_code, leftDistrictCode);
    EXPECT_EQ(ash.stateid, 0);
}

TEST_F(StudentEdits, ViewAllDataStoresWhatTheReadersRead) {
    const struct {
        std::string field;
        std::string typed;
        std::string stored; ///< as the grid shows it
    } cases[]{{"grade", "5th", "5"},
              {"grade", " Gr 4 ", "4"},
              {"da01c", "\"099\"", "99"},
              {"db02er", "0732", "0732"},
              {"pd_gr", "03.5", "3.5"},
              {"dob", "07-Dec-12", "12/07/2012"},
              {"dob", "October 20, 2015", "10/20/2015"},
              {"sch_code", " 12-34-020 ", "12-34-020"},
              {"sch_code", "00-00-000", "00-00-000"},
              {"stateid", "", "0"},
              {"psid", "\"4020\"", "4020"}};
    onViewAllData([&](User& user) {
        for (const auto& [field, typed, stored] : cases) {
            EXPECT_EQ(typeInGrid(user, field, typed), "") << field << " " << typed;
            EXPECT_EQ(cellOfAsh(user), stored) << field << " " << typed;
        }
    });
    const Student ash = fetch(1);
    EXPECT_EQ(ash.grade, "4");
    EXPECT_EQ(ash.aptitude[0].composite, "99");
    EXPECT_EQ(ash.dob, Date(2015, 10, 20));
    EXPECT_EQ(ash.psid, 4020);
}

// Student Data holds a student marked referred without a date until it is given; View All Data,
// which has no such moment, refuses the mark.
TEST_F(StudentEdits, AReferralNeedsItsDateOnBothScreens) {
    const std::string noDate = "The student is marked referred but the referral has no date";
    onStudentData([&](User& user) {
        user.fill("Referred", "F");
        user.fill("Referred Date", "");
        user.fill("Referred", "T");
        user.press("Alt+C");
        EXPECT_THAT(user.line(), HasSubstr(noDate));
        EXPECT_EQ(user.focused(), "Referred Date");
        user.fill("Referred", "F");
        user.press("Alt+C");
    });
    onViewAllData([&](User& user) {
        EXPECT_THAT(typeInGrid(user, "refrd", "T"), StartsWith(noDate));
        user.press("Esc");
        EXPECT_EQ(cellOfAsh(user), "F");
    });
    EXPECT_FALSE(fetch(1).refrd);
}

} // namespace
} // namespace zarn
