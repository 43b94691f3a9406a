/*
 * Works the district and school set-up screens by simulated keys and clicks, then checks what
 * reached the store and the program's values. A test hands run a screen and a script, and the
 * script speaks to the screen through a User. Expectations inside a script see the screen as it
 * stands between two keys, while those after run see the stored result. One test goes round the
 * screens and works the school browser directly.
 */
#include "shell/district_screen.h"
#include "shell/school_browser.h"
#include "shell/school_screen.h"
#include "support/screen_fixture.h"

namespace zarn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class SetUpScreens : public ScreenTest {
protected:
    // The first three rows of the school list are passed over, so a test compares just the schools
    // after them, in the list's own order. The list must hold at least those three, since begin()
    // + 3 may not pass the end; exactly three give an empty result.
    Row listedSchools() const {
        Row items;
        for (const School& school : store.school.all()) {
            items.push_back(school.pickerText());
        }
        return {items.begin() + 3, items.end()};
    }
};

TEST_F(SetUpScreens, EscStoresTheDistrictAndKeepsItsAbbreviation) {
    // The blank before the name is there to be trimmed: the record read back below holds "Ms.
    // Roe". The abbreviation and the last field are not typed over, so they must come back as they
    // were stored here.
    store.saveDistrict({"Old", "12-34", " Ms. Roe", "EXAMPLE", 2026, "x"});
    run(distscrn, [](User& user) {
        EXPECT_THAT(user.text(), HasSubstr("SDE Form A abbreviation : EXAMPLE"));
        user.fill("School District", "Millbrook");
        // Three digits without a hyphen are completed with a leading zero: 401 is stored as 04-01.
        user.fill("District ID", "401");
        user.fill("Form A Year", "2027");
        user.press("Esc");
        EXPECT_TRUE(user.isDone());
    });
    EXPECT_EQ(store.district(), (District{"Millbrook", "04-01", "Ms. Roe", "EXAMPLE", 2027, "x"}));
    EXPECT_EQ(values.district, "Millbrook");
    EXPECT_EQ(values.disnum, "04-01");
    EXPECT_EQ(values.aform, 2027);
}

TEST_F(SetUpScreens, ADistrictThatCannotBeStoredChangesNoValue) {
    makeFail("INSERT ON district");
    run(distscrn, [](User& user) {
        // 4012 is an ID the screen takes, so the failure comes from the insert and not from the
        // entry. values must still hold 12-34, or it would disagree with the store.
        user.fill("District ID", "4012");
        user.press("Alt+R");
        EXPECT_THAT(user.line(), HasSubstr("Nothing was changed."));
    });
    EXPECT_EQ(values.disnum, "12-34");
}

TEST_F(SetUpScreens, ReturnRefusesADistrictIdOrAYearThatIsASlipAndTheCloseBoxKeepsTheStoredOne) {
    const District before = *store.district();
    // What each case must leave in the store: the new name beside the old ID and year. The refused
    // entry is the one thing lost.
    District named = before;
    named.dis_name = "Millbrook";
    const std::tuple<std::string_view, std::string_view, std::string_view> cases[]{
        {"District ID", "ab", "The District ID \"ab\" is not two digits, a hyphen and two"},
        {"District ID", "40-1", "\"40-1\" is not"},
        {"District ID", "xx-xx", "\"xx-xx\" is not"},
        {"District ID", "", "\"\" is not"},
        {"Form A Year", "", "The Form A year has four digits, such as 2026."},
    };
    for (const auto& [field, typed, refusal] : cases) {
        run(distscrn, [&](User& user) {
            user.fill("School District", "Millbrook");
            user.fill(field, typed);
            // Return stays on a refused entry and puts the focus there. The close box then leaves
            // at once, stores the name and drops the bad entry; its message gives both the refusal
            // and the value that stays.
            user.press("Alt+R");
            EXPECT_FALSE(user.isDone());
            EXPECT_THAT(user.line(), HasSubstr(refusal));
            EXPECT_EQ(user.focused(), field);
            user.clickCloseBox();
            EXPECT_TRUE(user.isDone());
            EXPECT_THAT(user.line(), HasSubstr(refusal));
            EXPECT_THAT(user.line(),
                        HasSubstr(field == "District ID" ? "The District ID stays 12-34."
                                                         : "The Form A year stays 2026."));
            EXPECT_THAT(user.line(), HasSubstr("The rest was stored."));
        });
        EXPECT_EQ(store.district(), named) << typed;
        EXPECT_EQ(std::tie(values.district, values.disnum, values.aform),
                  std::tuple("Millbrook", "12-34", 2026));
    }

    // Capitals make the difference: XX-XX is taken as an ID although xx-xx is refused above. 9999
    // has its four digits and passes as a year.
    run(distscrn, [](User& user) {
        user.fill("District ID", "XX-XX");
        user.fill("Form A Year", "9999");
        user.press("Alt+R");
        EXPECT_TRUE(user.isDone());
    });
    EXPECT_EQ(std::tie(values.disnum, values.aform), std::tuple("XX-XX", 9999));
}

// As every road reads a year, and as it is read into a student's Form A year: four digits, taken
// whole as typed.
TEST_F(SetUpScreens, TheFormAYearIsReadAsEveryYearIs) {
    // Too few digits, a number in another notation, and one digit too many. 20266 must not be cut
    // to 2026, which would pass as a year nobody typed.
    for (const char* typed : {"999", "12", "1.5E+02", "20266"}) {
        run(distscrn, [&](User& user) {
            user.fill("Form A Year", typed);
            user.press("Alt+R");
            EXPECT_FALSE(user.isDone());
            EXPECT_THAT(user.line(), StartsWith("Form A Year: Not a year: a year is written with "
                                                "four digits. Esc takes back what you typed."));
            EXPECT_EQ(user.valueOf("Form A Year"), typed);
            // With a refused year in the field, the first close puts 2026 back and stays, where
            // the user can read what became of the entry. The next way off finds a good year and
            // leaves.
            user.clickCloseBox();
            EXPECT_FALSE(user.isDone());
            EXPECT_THAT(user.line(), StartsWith("2026 is back in the field: Form A Year: Not a"));
            user.press("Alt+R");
            EXPECT_TRUE(user.isDone());
        });
        EXPECT_EQ(values.aform, 2026) << typed;
        EXPECT_EQ(store.district()->aform, 2026) << typed;
    }
}

TEST_F(SetUpScreens, OnlyFinishedSchoolsJoinTheList) {
    run(setUpSchools, [](User& user) {
        EXPECT_FALSE(user.isEnabled("Prior"));
        user.press("n");
        EXPECT_EQ(user.valueOf("School Name"), "Birch Middle");
        EXPECT_FALSE(user.isEnabled("Next"));
        // A new row starts in its code field, so the code can be typed at once. The second row
        // gets no name and the third no code, and both are missing from the list afterwards. Cedar
        // sorts by its code, between 010 and 020.
        user.press("a");
        user.type("1234015");
        user.fill("School Name", "Cedar");
        user.press("Alt+A");
        user.type("1234099");
        user.press("Alt+A");
        user.fill("School Name", "No code");
        user.press("Esc");
    });
    EXPECT_THAT(listedSchools(), ElementsAre("12-34-010 Alder Elementary", "12-34-015 Cedar",
                                             "12-34-020 Birch Middle"));
}

TEST_F(SetUpScreens, ACodeThatAnotherSchoolHoldsIsRefusedAndTheFieldKeepsItsOwn) {
    const std::string own = ": each school needs a code of its own. Esc takes back what you typed.";
    run(setUpSchools, [&](User& user) {
        // A new row takes neither school's code nor Left District's, and Birch Middle not Cedar's.
        user.press("a");
        for (const auto& [typed, holder] : {std::pair{"1234010", "Alder Elementary"},
                                            {"1234020", "Birch Middle"},
                                            {"0000000", "Left District"}}) {
            user.type(typed);
            user.press("Tab");
            const std::string code = user.valueOf("School BEDs Code");
            EXPECT_EQ(user.line(), code + " is already the code of " + holder + own);
            EXPECT_EQ(user.focused(), "School BEDs Code");
            user.press("Esc");
            EXPECT_EQ(user.valueOf("School BEDs Code"), "");
            EXPECT_THAT(user.line(), testing::StartsWith("The field is empty again: " + code));
        }
        user.type("1234030");
        user.fill("School Name", "Cedar");
        // Cedar's 030 is free, so the row can be left. From the top, Next leads to Birch Middle,
        // which then meets Cedar's code.
        user.press("Alt+T Alt+N");
        EXPECT_EQ(user.valueOf("School Name"), "Birch Middle");
        user.fill("School BEDs Code", "1234030");
        user.press("Tab");
        EXPECT_EQ(user.line(), "12-34-030 is already the code of Cedar" + own);
        user.press("Esc");
        EXPECT_EQ(user.valueOf("School BEDs Code"), "12-34-020");
        user.press("Esc");
    });
    EXPECT_THAT(listedSchools(), ElementsAre("12-34-010 Alder Elementary", "12-34-020 Birch Middle",
                                             "12-34-030 Cedar"));
}

// A new row stands after the schools until it has its code, and an only row leads nowhere.
TEST_F(SetUpScreens, AMoveIsGreyedWhereItLeadsNowhereAlsoFromANewRow) {
    store.schadd.replaceAll({});
    run(setUpSchools, [](User& user) {
        // Sums up the four move buttons in one string, a letter for a live button and a dash for a
        // greyed one. "-PT-" is thus the last of several rows, "N--B" the first and "----" an only
        // row.
        const auto live = [&user] {
            std::string moves;
            for (const char* caption : {"Next", "Prior", "Top", "Bottom"}) {
                moves += user.isEnabled(caption) ? caption[0] : '-';
            }
            return moves;
        };
        EXPECT_EQ(live(), "----");
        user.type("1234020");
        user.fill("School Name", "Birch");
        user.press("Alt+A");
        EXPECT_EQ(live(), "-PT-");
        user.press("Alt+I");
        EXPECT_EQ(user.valueOf("School Name"), "Birch");
        EXPECT_EQ(live(), "N--B");
        user.press("Alt+N");
        EXPECT_EQ(user.valueOf("School Name"), "");
        // With its code the new row takes its place: 12-34-010 goes before Birch's 12-34-020, so
        // on Tab the row turns from the last into the first.
        user.type("1234010");
        user.press("Tab");
        EXPECT_EQ(live(), "N--B");
        user.fill("School Name", "Alder");
        user.press("Alt+N");
        EXPECT_EQ(user.valueOf("School Name"), "Birch");
        EXPECT_EQ(live(), "-PT-");
    });
}

TEST_F(SetUpScreens, DeletingASchoolGoesBackOneOrToTheFirst) {
    store.schadd.replaceAll({{"1", "A"}, {"2", "B"}, {"3", "C"}, {"4", "D"}, {"5", "E"}});
    SchoolBrowser browser(store);
    Row shown;
    // Each inner list is the moves made before one deletion. Bottom, Prior stands on D, and its
    // deletion goes back to C. E is the last, so its deletion goes to the first, A; deleting A
    // leaves B first. Next reaches C, the last again, and leads to B, whose deletion leaves an
    // empty row.
    for (const auto& moves : std::vector<std::vector<Move>>{
             {Move::Bottom, Move::Prior}, {Move::Bottom}, {}, {Move::Next}, {}}) {
        for (const Move move : moves) {
            browser.move(move);
        }
        browser.remove();
        shown.push_back(browser.school().school.str());
    }
    EXPECT_THAT(shown, ElementsAre("C", "A", "B", "B", ""));
    tidySchools(store);
    EXPECT_THAT(listedSchools(), ElementsAre());
}

// Alder's students would lose their school. However the school is taken off the list and however
// the screen or the row is left, it is said first and asked, and N puts the school back.
TEST_F(SetUpScreens, ASchoolThatStudentsAreAtLeavesTheListOnlyOnAYes) {
    for (int i = 0; i < 3; ++i) {
        add({.sch_code = "12-34-010"});
    }
    // A deleted student at the same school does not count: the question speaks of 3 students, not
    // 4.
    Student gone{.sch_code = "12-34-010"};
    gone.deleted = true;
    add(gone);
    add({.sch_code = "12-34-020"});
    using Step = std::function<void(User&)>;
    const Step emptyTheName = [](User& user) { user.fill("School Name", ""); };
    const Step emptyTheCode = [](User& user) { user.fill("School BEDs Code", ""); };
    const Step newCode = [](User& user) { user.fill("School BEDs Code", "1234099"); };
    const Step nothing = [](User&) {};
    // The inner function holds its own copy of keys, since the parameter is gone by the time the
    // step runs.
    const auto pressing = [](std::string keys) { return [keys](User& user) { user.press(keys); }; };
    const std::string noName = "Without a name, it leaves the school list when you close.";
    const struct {
        std::string name;
        Step change;
        Step leave;
        std::string why;
    } cases[] = {
        {"Close", emptyTheName, pressing("Alt+C"), noName},
        {"Esc", emptyTheName, pressing("Esc"), noName},
        {"the close box", emptyTheName, [](User& user) { user.clickCloseBox(); }, noName},
        {"Next", emptyTheName, pressing("Alt+N"), noName},
        {"Add", emptyTheCode, pressing("Alt+A"),
         "Without a code, it leaves the school list when you close."},
        {"Bottom", newCode, pressing("Alt+B"),
         "Its code is now 12-34-099, and no school of the list has 12-34-010 when you close."},
        {"Delete", nothing, pressing("Alt+D"), "Deleting it takes it off the school list."},
    };
    for (const auto& each : cases) {
        for (const bool agrees : {false, true}) {
            SCOPED_TRACE(each.name + (agrees ? " Y" : " N"));
            // A Y in the round before took Alder off, so the list is set up afresh for each
            // answer.
            store.schadd.replaceAll(
                {{"12-34-010", "Alder Elementary"}, {"12-34-020", "Birch Middle"}});
            run(setUpSchools, [&](User& user) {
                each.change(user);
                each.leave(user);
                ASSERT_EQ(user.title(), "Take a School off the List");
                EXPECT_THAT(user.text(),
                            AllOf(HasSubstr("3 students are at 12-34-010 Alder Elementary."),
                                  HasSubstr(each.why)));
                EXPECT_EQ(user.valueOf("Take it off the list?"), "N");
                // The question stands on N, so a bare Enter keeps the school.
                user.press(agrees ? "y Enter" : "Enter");
                if (!agrees) {
                    EXPECT_EQ(user.title(), "School Name & Code");
                    EXPECT_EQ(user.line(), "12-34-010 Alder Elementary is back as it was, with "
                                           "its 3 students.");
                    EXPECT_EQ(user.valueOf("School BEDs Code"), "12-34-010");
                    EXPECT_EQ(user.valueOf("School Name"), "Alder Elementary");
                }
                // Once let go, or put back, it is not asked about again.
                user.press("Esc");
                EXPECT_TRUE(user.isDone());
            });
            EXPECT_EQ(listedSchools().front() == "12-34-010 Alder Elementary", !agrees);
        }
    }
    // The students keep the code of the school they were at, even after a Y.
    EXPECT_EQ(everyone().front().sch_code, "12-34-010");

    // Birch is held too, but keeps its place under a new name; a school that no student is at
    // goes without a word.
    store.schadd.replaceAll({{"12-34-010", "Alder Elementary"},
                             {"12-34-020", "Birch Middle"},
                             {"12-34-030", "Cedar High"}});
    run(setUpSchools, [&](User& user) {
        user.press("Alt+N");
        user.fill("School Name", "Birch Intermediate");
        user.press("Alt+N");
        user.fill("School Name", "");
        user.press("Alt+C");
        EXPECT_TRUE(user.isDone());
    });
    EXPECT_THAT(listedSchools(),
                ElementsAre("12-34-010 Alder Elementary", "12-34-020 Birch Intermediate"));
}

} // namespace
} // namespace zarn
