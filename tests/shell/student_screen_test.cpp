/*
 * Works the student screens through simulated keys and clicks, from the range screen through
 * Student Data to the small screens opened from it, and reads the store back afterwards. A typical
 * test adds its students first, then hands a script to runOnStudents, which goes past the range
 * screen. Within a script the message line, the focus and the field values show how an entry was
 * met. Several tests compare whole records at the end, so that a change to another field shows
 * too. Dates are set against a today of 03/15/2026.
 */
#include "shell/range_screen.h"
#include "status/reindex.h"
#include "support/screen_fixture.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>
#include <QWidget>

namespace zarn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class StudentScreens : public ScreenTest {
protected:
    RecordId addPupil(std::string_view lastName, std::int64_t psid = 0) {
        return add({.psid = psid, .lname = lastName, .fname = "Ann", .grade = "3"});
    }

    // Works the Student Data screen of the preset range.
    void runOnStudents(const std::function<void(User&)>& script) {
        run(selecte, [&](User& user) {
            user.press("Enter");
            // Enter has taken the preset range. The assertion returns from this lambda alone:
            // where Student Data does not open, the script is skipped and the test is marked
            // failed.
            ASSERT_THAT(user.title(), StartsWith("Student Data"));
            script(user);
        });
    }
};

TEST_F(StudentScreens, ANewDistrictAddsItsFirstStudentAndIdentifiesHer) {
    values.serve = "No";
    run(selecte, [](User& user) {
        // The store holds no student yet, and the typing goes straight into the last name of a new
        // one.
        user.press("Enter Alt+F");
        user.type("Lee");
        user.fill("Grade", "2");
        user.pick("Aptitude Enter-> Name", "CogAT");
        user.fill("Aptitude Enter-> C/T", "97");
        user.fill("Aptitude Enter-> Gr", "2");
        user.fill("Aptitude Enter-> Date", "10012025");
        // Update moves the result from the entry row to Aptitude 1, which leaves the entry row
        // empty for the next one, and evaluates it: a C/T of 97 gives GT-96 here.
        user.press("Alt+U");
        EXPECT_EQ(user.valueOf("Status"), "GT-96");
        EXPECT_EQ(user.valueOf("Serving this year"), "Yes");
        EXPECT_EQ(user.valueOf("Strength"), "B Both ELA and Math");
        EXPECT_EQ(user.valueOf("Aptitude 1 C/T"), "97");
        EXPECT_EQ(user.valueOf("Aptitude Enter-> Name"), "");
        user.press("p");
        EXPECT_THAT(user.title(), StartsWith("Print Preview"));
        user.press("Esc Esc");
        EXPECT_THAT(user.text(), AllOf(HasSubstr("Low Grade"), Not(HasSubstr("Add"))));
    });
    ASSERT_EQ(everyone().size(), 1U);
    EXPECT_EQ(everyone()[0].lname, "Lee");
    EXPECT_EQ(everyone()[0].l_update, today);
}

TEST_F(StudentScreens, OnlyARangeWithStudentsOpens) {
    addPupil("Lee");
    run(selecte, [](User& user) {
        // The one student is in grade 3, so a range from grade 4 holds nobody and Enter must stay
        // on the range screen.
        user.pick("Low Grade", "4");
        user.press("Enter");
        EXPECT_EQ(user.title(), "Select/Edit Student Range Screen");
        user.pick("Low Grade", "3");
        user.press("Esc");
        EXPECT_FALSE(user.isEnabled("Add"));
        user.press("Enter");
        EXPECT_EQ(user.valueOf("Low Grade"), "3");
        user.clickCloseBox();
        EXPECT_TRUE(user.isDone());
    });
}

TEST_F(StudentScreens, BrowsingByBareKeysChangesNobody) {
    // A student with a value in every field lets the comparison at the end catch a key that
    // changes one of them.
    Student full = studentWithEveryField();
    full.lname = "Young";
    full.grade = "4";
    full.cm = true;
    add(full);
    addPupil("Baker");
    addPupil("Adams");
    const std::vector<Student> before = everyone();
    runOnStudents([](User& user) {
        EXPECT_FALSE(user.isEnabled("Prior"));
        user.goTo("Name (L,F)");
        // The order is Adams, Baker, Young. Alt+N goes to Baker, n to Young, the next n has
        // nowhere to go, i goes back to Baker and t to Adams. The last four keys are bare, yet
        // none of them may land in the name field that had the focus.
        user.press("Alt+N n n i t");
        EXPECT_EQ(user.valueOf("Name (L,F)"), "Adams");
        user.goTo("Next");
        user.press("Enter Enter Enter Enter");
        EXPECT_FALSE(user.isEnabled("Next"));
        user.goTo("Artistic Profile");
    });
    EXPECT_EQ(everyone(), before);
}

TEST_F(StudentScreens, AValueThatIsRefusedOrCannotBeStoredLeavesTheStoredOne) {
    // DU shows l_update, so 03/01/2026 is what comes back into that field below. The whole record,
    // this date included, is compared at the end.
    const Student before = fetch(add({.psid = 4012,
                                      .lname = "Lee",
                                      .fname = "Ann",
                                      .grade = "3",
                                      .refrd = true,
                                      .refrd_d = {2025, 10, 1},
                                      .l_update = {2026, 3, 1}}));
    const std::vector<std::pair<std::string, std::function<void(User&)>>> ways{
        {"Close", [](User& user) { user.press("Alt+C"); }},
        {"Esc", [](User& user) { user.press("Esc"); }},
        {"the close box", [](User& user) { user.clickCloseBox(); }}};
    runOnStudents([&](User& user) {
        // A result's date outside its window would have the result removed by the next Update, and
        // none can lie after today. A DU to come would keep the student from every move to Left
        // District, and a referral without its date is neither listed nor counted.
        for (const auto& [field, typed, said, back] :
             {std::tuple{"PS ID", "999", "1000 to 999999999999", "4012 is back in the field: "},
              {"Grade GPA", "4.01", "Not on 4.00 scale", "The field is empty again: "},
              {"Aptitude Enter-> Date", "07012026", "Aptitude date 07/01/2026 is after today",
               "The field is "},
              {"Achievement 3 Date", "12311999", "01/01/2000 to 06/30/2026", "The field is "},
              {"Grade Date", "12312009", "01/01/2010 to 06/30/2026", "The field is "},
              {"Int Date", "03162026", "Performance Task Int date 03/16/2026 is after today",
               "The field is "},
              {"DU", "03162026", "later than today, 03/15/2026", "03/01/2026 is back in the "},
              {"Referred Date", "", "marked referred", "10/01/2025 is back in the field: "}}) {
            user.fill(field, typed);
            user.press("Tab Alt+U");
            EXPECT_EQ(user.focused(), field);
            EXPECT_THAT(user.line(), HasSubstr(said));
            // Each way off the screen puts the stored value back, says so, and stays.
            for (const auto& [way, take] : ways) {
                // The entry is typed again for each way, since the way before put the stored value
                // back.
                user.fill(field, typed);
                take(user);
                ASSERT_THAT(user.title(), StartsWith("Student Data")) << field << ", " << way;
                // The entry is already gone, so the hint that Esc takes it back would be false by
                // now.
                EXPECT_THAT(user.line(), AllOf(StartsWith(back), HasSubstr(said),
                                               Not(HasSubstr("Esc takes back"))))
                    << field << ", " << way;
                EXPECT_EQ(user.focused(), field) << way;
            }
        }
        // Where the student is not referred, the date may go.
        user.fill("Referred", "F");
        user.fill("Referred Date", "");
        user.press("Tab");
        EXPECT_EQ(user.line(), "");
        // Marked referred again without its date, the student is held as by every way off.
        user.fill("Referred", "T");
        // The rule joins two fields: Referred was the one typed, but the focus goes to Referred
        // Date, where the lack can be mended.
        for (const char* keys : {"Alt+C", "Alt+N", "Alt+U"}) {
            user.press(keys);
            ASSERT_THAT(user.title(), StartsWith("Student Data")) << keys;
            EXPECT_THAT(user.line(), HasSubstr("marked referred but the referral has no date"))
                << keys;
            EXPECT_EQ(user.focused(), "Referred Date") << keys;
        }
        user.fill("Referred Date", "10012025");
        user.fill("DU", "03152026");
        user.press("Tab");
        EXPECT_EQ(user.line(), "");
        // Today is the latest DU that passes. The stored date is typed back so that the record
        // ends as it began.
        user.fill("DU", "03012026");
        user.press("Tab");
        // From here the update of a student fails. Deleting is an update too, as it marks the
        // record deleted, so the one failure stops both the new first name and the deletion.
        makeFail("UPDATE ON gtdata");
        user.fill("First Name", "Bo");
        user.press("Tab");
        EXPECT_THAT(user.line(), HasSubstr("Nothing was changed."));
        EXPECT_EQ(user.valueOf("First Name"), "Ann");
        user.press("Alt+D y");
        EXPECT_THAT(user.line(), HasSubstr("Nothing was changed."));
        EXPECT_EQ(user.valueOf("Name (L,F)"), "Lee");
    });
    EXPECT_THAT(everyone(), ElementsAre(before));
}

TEST_F(StudentScreens, UpdateKeepsAScoreWithoutADateOrTestNameAndNamesItsRow) {
    const RecordId id = add({.lname = "Lee", .grade = "3"});
    runOnStudents([](User& user) {
        // An empty test name marks a row that has none to ask for. In the others the date is asked
        // for first, then the test name, and the score typed at the start must outlast the
        // refusals.
        for (const auto& [row, score, typed, test] :
             {std::tuple{"Aptitude Enter->", "C/T", "97", "CogAT"},
              {"Achievement 2", "M", "97", "MAP"},
              {"Grade", "GPA", "3.5", ""},
              {"Pri", "NV", "97", ""}}) {
            const std::string prefix = std::string(row) + " ";
            user.fill(prefix + score, typed);
            user.press("Alt+U");
            EXPECT_THAT(user.line(), HasSubstr("no date")) << row;
            EXPECT_THAT(user.valueOf(prefix + score), StartsWith(typed));
            user.fill(prefix + "Date", "03012026");
            if (!std::string_view(test).empty()) {
                user.press("Alt+U");
                EXPECT_THAT(user.line(), HasSubstr("no test name")) << row;
                user.pick(prefix + "Name", test);
            }
            user.press("Alt+U");
            EXPECT_EQ(user.line(), "") << row;
        }
    });
    const Student after = fetch(id);
    EXPECT_EQ(after.aptitude[0].composite, "97");
    EXPECT_EQ(after.pd_gr, "3.5");
    EXPECT_EQ(after.ptp.nonverbal, "97");
}

// Only Update evaluates, but every later evaluation would remove such a row, and with it a score
// that the user has typed.
TEST_F(StudentScreens, NoWayOffTheStudentLeavesAScoreWithoutADateOrTestName) {
    // Adams and Young stand on either side of Lee, so Next, Prior, Top and Bottom would each lead
    // to someone else if they were not held.
    addPupil("Adams");
    const Student before = fetch(addPupil("Lee"));
    addPupil("Young");
    const std::vector<std::pair<std::string, std::function<void(User&)>>> ways{
        {"Next", [](User& user) { user.press("Alt+N"); }},
        {"Prior", [](User& user) { user.press("Alt+I"); }},
        {"Top", [](User& user) { user.press("Alt+T"); }},
        {"Bottom", [](User& user) { user.press("Alt+B"); }},
        {"Find", [](User& user) { user.press("Alt+F"); }},
        {"Add", [](User& user) { user.press("Alt+A"); }},
        {"Close", [](User& user) { user.press("Alt+C"); }},
        {"the close box", [](User& user) { user.clickCloseBox(); }},
        {"Esc", [](User& user) { user.press("Esc"); }},
        {"Update", [](User& user) { user.press("Alt+U"); }}};
    // row is the name the message gives the result, entries the start of its field labels. values
    // holds two scores to take turns. lack is the phrase the message must contain and missing the
    // field it sends the focus to; date is filled in first where the test name is what lacks.
    struct Typed {
        std::string row, entries, score;
        std::pair<std::string_view, std::string_view> values;
        std::string_view lack, missing, date = "";
    };
    const std::vector<Typed> rows{
        {"Aptitude row Enter->", "Aptitude Enter-> ", "C/T", {"97", "96"}, "no date", "Date"},
        {"Aptitude row 2", "Aptitude 2 ", "Q", {"97", "96"}, "no test name", "Name", "10012025"},
        {"Achievement row 8", "Achievement 8 ", "R/E", {"97", "96"}, "no date", "Date"},
        {"Achievement row Enter->",
         "Achievement Enter-> ",
         "M",
         {"97", "96"},
         "no test name",
         "Name",
         "10012025"},
        {"the GPA", "Grade ", "GPA", {"3.5", "3.6"}, "no date", "Date"},
        {"Performance Task Pri", "Pri ", "V", {"97", "96"}, "no date", "Date"},
        {"Performance Task Int", "Int ", "NV", {"97", "96"}, "no date", "Date"}};
    runOnStudents([&](User& user) {
        user.press("Alt+N");
        for (const Typed& typed : rows) {
            const std::string score = typed.entries + typed.score;
            if (!typed.date.empty()) {
                user.fill(typed.entries + "Date", typed.date);
            }
            // Each way meets a score that is typed but not yet stored, and must store it first.
            bool second = false;
            for (const auto& [way, take] : ways) {
                // exchange hands back the old flag while it flips it, so the ways type 97, 96, 97
                // and so on. Typing the same score twice would change nothing, and the second way
                // would then have no unstored score to meet.
                user.fill(score, std::exchange(second, !second) ? typed.values.second
                                                                : typed.values.first);
                take(user);
                const std::string what = typed.row + ", " + way;
                ASSERT_THAT(user.title(), StartsWith("Student Data")) << what;
                EXPECT_EQ(user.valueOf("Name (L,F)"), "Lee") << what;
                EXPECT_THAT(user.line(),
                            AllOf(StartsWith(way == "Update" ? "The student was not evaluated: "
                                                             : "The student was not left: "),
                                  HasSubstr(typed.row + " holds a score but "),
                                  HasSubstr(typed.lack)))
                    << what;
                EXPECT_EQ(user.focused(), typed.entries + std::string(typed.missing)) << what;
            }
            // Score and date go, and with them what held the student, so the next row starts with
            // no message standing.
            user.fill(score, "");
            user.fill(typed.entries + "Date", "");
            user.press("Tab");
            EXPECT_EQ(user.line(), "") << typed.row;
        }
        user.press("Alt+C");
    });
    EXPECT_EQ(fetch(before.id), before);
}

TEST_F(StudentScreens, AScoreWhoseDateIsTypedAfterTheRefusalOutlivesReIndex) {
    const RecordId id = addPupil("Lee");
    runOnStudents([](User& user) {
        user.pick("Aptitude Enter-> Name", "CogAT");
        for (const char* column : {"C/T", "V", "NV", "Q"}) {
            user.fill(std::string("Aptitude Enter-> ") + column, "97");
        }
        user.fill("Aptitude Enter-> Gr", "4");
        user.press("Alt+C");
        EXPECT_THAT(user.line(), HasSubstr("The student was not left: Aptitude row Enter->"));
        EXPECT_EQ(user.focused(), "Aptitude Enter-> Date");
        user.type("10012025");
        user.press("Alt+C");
        EXPECT_EQ(user.title(), "Select/Edit Student Range Screen");
    });
    // The row now has its score, test name and date, so this later evaluation keeps it and arrives
    // at GT-96.
    maint_ri(store, values);
    const Student after = fetch(id);
    EXPECT_EQ(after.aptitude[0].composite, "97");
    EXPECT_EQ(after.aptitude[0].date, Date(2025, 10, 1));
    EXPECT_EQ(after.gtstatus, "GT-96");
}

TEST_F(StudentScreens, OnlyYesDeletes) {
    const RecordId id = addPupil("Lee");
    runOnStudents([&](User& user) {
        // Each d asks again. Esc, n, a bare Enter and the close box are four ways of saying no,
        // and the pupil is still there after them.
        user.press("d Esc d n d Enter d");
        user.clickCloseBox();
        EXPECT_FALSE(fetch(id).deleted);
        user.press("d y");
        EXPECT_TRUE(fetch(id).deleted);
        // Lee was the only one in the range, so a blank student is left.
        EXPECT_EQ(user.valueOf("Name (L,F)"), "");
    });
}

TEST_F(StudentScreens, ThePickGridReachesTheWholeRangeFromTheMatch) {
    store.transaction([&] {
        for (int i = 1000; i < 2000; ++i) {
            addPupil("N" + std::to_string(i), i);
        }
    });
    runOnStudents([](User& user) {
        // Names and PS IDs run in step, N1000 to N1999. n15 first matches N1500, and two steps up
        // give N1498; 1700 lands on N1700 and Down gives N1701. Home and End reach the ends of the
        // whole range, far from the match. Esc takes the marked row just as Ctrl+W does.
        for (const auto& [entry, keys, picked] : {std::tuple{"n15", "Up Up Ctrl+W", "N1498"},
                                                  {"1700", "Down Esc", "N1701"},
                                                  {"1700", "Home Esc", "N1000"},
                                                  {"n", "End Esc", "N1999"}}) {
            user.press("f");
            user.type(entry);
            user.press("Enter");
            EXPECT_EQ(user.gridHeadings().size(), entry[0] == 'n' ? 14U : 11U);
            user.press(keys);
            EXPECT_EQ(user.valueOf("Name (L,F)"), picked);
        }
        user.press("f a Enter");
        EXPECT_THAT(user.text(), HasSubstr("Last Name A not found"));
        user.press("x Enter");
        // The failed search stops at the place where A would stand, which is just before N1000.
        EXPECT_EQ(user.valueOf("Name (L,F)"), "N1000");
    });
    EXPECT_EQ(bells, 1);
}

TEST_F(StudentScreens, TheSmallScreensEditTheStudentInPlace) {
    // The record as stored, brought further down to what the keys should make of it. A field not
    // named there has to stay as it is.
    Student expected = fetch(add({.lname = "Lee", .grade = "3", .gtstatus = "GT-BC"}));
    runOnStudents([](User& user) {
        user.press("q");
        EXPECT_THAT(user.text(), AllOf(HasSubstr("Dimension B"), Not(HasSubstr("Dimension A"))));
        // They read what is typed as Student Data does, by the student's field list, and ask the
        // record's rules as it does.
        for (const auto& [field, typed, said] :
             {std::tuple{"Dimension C GPA", "38.5", "GPA: Not on 4.00 scale: a GPA is written"},
              {"Dimension C Verbal", "1000", "Verbal: Out of range: a performance-task score"},
              {"Dimension C Dimension C", "GPA1", "Dimension C: Not a code of Dim C"},
              {"Dimension B Date", "03162026",
               "Date: Dimension B date 03/16/2026 is after today, 03/15/2026. Esc takes back"}}) {
            user.fill(field, typed);
            user.press("Tab");
            EXPECT_THAT(user.line(), StartsWith(said)) << field;
            user.press("Esc");
        }
        user.fill("Dimension C GPA", "3.90");
        user.press("Alt+R o");
        user.type("Keen");
        user.press("Esc");
        EXPECT_EQ(user.valueOf("Profile Comments"), "T");
        user.press("o");
        // On the second visit typing goes on after the stored text: "Keen" and " reader" give
        // "Keen reader", with nothing overwritten.
        user.type(" reader");
        user.press("Esc");
        user.click("Drama Info");
        EXPECT_EQ(user.title(), "Artistic Drama Data");
        // The first date does not exist, as February has no 30th. The others are real but lie
        // after 03/15/2026, two of them by a single day.
        for (const auto& [field, typed, said] :
             {std::tuple{"Eligible Date:", "02302026", "Eligible Date: Not a date"},
              {"Eligible Date:", "01012030",
               "Eligible Date: Artistic eligibility date 01/01/2030 is after today, 03/15/2026."},
              {"Screened Date:", "03162026", "Screened Date: Artistic screening date 03/16/2026"},
              {"Referred Date:", "03162026", "Referred Date: Artistic referral date 03/16/2026"}}) {
            user.fill(field, typed);
            user.press("Tab");
            EXPECT_THAT(user.line(), StartsWith(said)) << field;
            user.press("Esc");
        }
        user.fill("Eligible Date:", "01152026");
        user.press("Alt+C");
    });
    // No step types this one: it is stored as Yes along with the entries.
    expected.gtserve = "Yes";
    expected.dcgpa = "3.90";
    expected.comments[0] = "Keen reader";
    expected.cm = true;
    expected.arts[Drama].eligible = {2026, 1, 15};
    EXPECT_EQ(fetch(expected.id), expected);
}

// Whole means a value of the field's width in capitals, as rosters often send them, rich in Ms
// and Ws. Only a value of Ws alone may be wider, and so may an e-mail address: the pointer shows
// it.
TEST_F(StudentScreens, NamesAndAddressesShowWholeAndACutValueShowsWhereThePointerRests) {
    struct Filled {
        std::string label;
        std::string mixed;
        std::string capitals;
    };
    const std::vector<Filled> table{
        {"Name (L,F)", "Montgomery-Wadsworth Whitfield", "MONTGOMERY-WADSWORTH WHITFIELD"},
        {"First Name", "Wilhelmina Mae-Margaret M", "WILHELMINA MAE-MARGARET M"},
        {"Guardian(s)", "Mary-Margaret and William Whitworth",
         "MARY-MARGARET AND WILLIAM WHITWORTH"},
        {"School", "Woodrow Wilson Elementary", "WOODROW WILSON ELEMENTARY"},
        {"HR Teacher", "Montgomery-Whitworth, Margaret", "MONTGOMERY-WHITWORTH, MARGARET"},
        {"Address", "12345 Old Mountain View Road West, Apartment 1204B",
         "WOODROW MOUNTAIN MEADOWS ROAD NORTHWEST, UNIT 1204"},
        {"City", "Mount Pleasant-Wando Woodlands", "MOUNT PLEASANT-WANDO WOODLANDS"}};
    Student student{.lname = "Lee", .fname = "Ann", .grade = "3"};
    // Longer than its entry can show, so it stands for the cut value that the tooltip has to give
    // in full.
    student.email =
        "maximiliana.wilhelmina.montgomery-wadsworth.whitfield@woodrowwilsonele.k12.sc.us";
    add(student);
    runOnStudents([&](User& user) {
        for (const auto written : {&Filled::mixed, &Filled::capitals}) {
            for (const Filled& row : table) {
                user.fill(row.label, row.*written);
            }
            user.press("Tab");
            user.look([&](QWidget& window) {
                const auto entryOf = [&](const std::string& label) -> QLineEdit& {
                    const QList<QLineEdit*> entries = window.findChildren<QLineEdit*>();
                    const auto found =
                        std::ranges::find(entries, toQt(label), &QWidget::accessibleName);
                    EXPECT_NE(found, entries.end()) << label;
                    return **found;
                };
                // Sends the tooltip event itself, so the test need not wait for the pointer to
                // rest. A tooltip still up from the entry before is hidden first, or its text
                // would be read as this entry's. No tooltip gives an empty string.
                const auto pointAt = [](QLineEdit& entry) {
                    QToolTip::hideText();
                    QHelpEvent rest(QEvent::ToolTip, {4, 4}, entry.mapToGlobal(QPoint(4, 4)));
                    QApplication::sendEvent(&entry, &rest);
                    return QToolTip::isVisible() ? QToolTip::text().toStdString() : "";
                };
                for (const Filled& row : table) {
                    QLineEdit& entry = entryOf(row.label);
                    ASSERT_EQ(entry.text().toStdString(), row.*written);
                    // What a line edit keeps beside its text: Qt sizes a plain one for 17 x's.
                    QLineEdit plain;
                    plain.setFont(entry.font());
                    // Taking the text part off the plain size hint leaves the frame and margins.
                    // With an x 7 pixels wide and a hint of 133, for example, 133 - 119 leaves 14,
                    // and the value must fit into the entry's width less those 14.
                    const int margins =
                        plain.sizeHint().width() - 17 * plain.fontMetrics().horizontalAdvance('x');
                    EXPECT_GE(entry.width() - margins,
                              entry.fontMetrics().horizontalAdvance(entry.text()))
                        << row.label << ": " << row.*written;
                    EXPECT_EQ(pointAt(entry), "") << row.label << ": " << row.*written;
                }
                EXPECT_EQ(pointAt(entryOf("Email")), student.email.str());
            });
        }
    });
}

TEST_F(StudentScreens, ColumnGIsForOneDistrictAndFitsASmallDisplay) {
    Student lee{.lname = "Lee", .fname = "Ann", .grade = "3"};
    // Index 3 is row 4 on the screen, and other is its column G.
    lee.aptitude[3] = {.name = "CogAT", .other = "88", .date = {2025, 10, 1}};
    add(lee);
    // Where G is hidden, a row that holds only G can be emptied, and left.
    runOnStudents([](User& user) {
        // The line breaks pick out a heading that is a bare G, as the letter occurs within other
        // words.
        EXPECT_THAT(user.text(), Not(HasSubstr("\nG\n")));
        // The name and the hidden 88 are still in the row, but a score the user cannot see must
        // not hold the student.
        user.fill("Aptitude 4 Date", "");
        user.press("Alt+C");
        EXPECT_EQ(user.title(), "Select/Edit Student Range Screen");
    });
    // For this district number column G is shown, so its score counts: once the date is emptied
    // again, the row holds the student like any other score.
    values.disnum = "97-41";
    runOnStudents([](User& user) {
        user.pick("Aptitude 4 Name", "CogAT");
        user.fill("Aptitude 4 G", "88");
        user.fill("Aptitude 4 Date", "10012025");
        user.fill("Aptitude 4 Date", "");
        user.press("Alt+C");
        EXPECT_THAT(user.line(), HasSubstr("Aptitude row 4 holds a score but no date"));
        user.fill("Aptitude 4 Date", "10012025");
        // PS IDs start at 1000, so the 1 is refused and the window is measured with a message in
        // its line.
        user.fill("PS ID", "1");
        user.press("Tab");
        user.look([](QWidget& window) {
            EXPECT_LE(window.width(), 1360);
            EXPECT_LE(window.height(), 700);
        });
    });
    EXPECT_EQ(everyone()[0].aptitude[3].other, "88");
}

} // namespace
} // namespace zarn
