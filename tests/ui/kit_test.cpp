/*
 * Works forms, pick lists, prompts, a menu, a grid and the save dialog by keys and clicks, and
 * checks what they show and what they leave behind. Each test gives `run` two parts: one opens the
 * window with a Context, the other works it as a User. They share variables captured by reference,
 * so an expectation inside the script sees the window as it stands, and one after `run` sees the
 * final outcome.
 */
#include "support/screen_fixture.h"
#include "ui/file_dialogs.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/prompts.h"
#include "ui/range_pickers.h"
#include "ui/wait_window.h"

namespace zarn {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Kit : public ScreenTest {
protected:
    // A form over `student`, which copies it to `kept` after each change.
    void runForm(const std::function<void(User&)>& script) {
        run(
            [&](Context& context) {
                Form form(context, "Form");
                // The scripts step through these rows with Tab and Enter and count on this order.
                // A row put in between would send the typed text to the wrong field.
                form.body().row("Name", form.entry(student.lname));
                form.body().row("Born", form.entry(student.dob));
                form.body().row("GPA", form.entry(student.pd_gr));
                form.body().row("School", form.entry(student.sch_code, {.mask = "99-99-999"}));
                form.body().row("EC", form.entry(student.ec));
                form.body().row("ID", form.entry(student.psid));
                form.body().row("Flag", form.logical(student.flag));
                form.body().row("Status", form.pickList(student.gtstatus, {"No", "GT-96"}));
                form.button("Prior", [&] { ++actions; }, {.hotKey = 'I'});
                form.closeButton("Close", {.enter = true});
                // The throw comes before the assignment, so on a full disk `kept` stays as it was
                // after the last change that succeeded.
                form.keepWith([&] { kept = diskIsFull ? throw Failure("Disk full.") : student; });
                form.run();
            },
            script);
    }

    // GoogleTest builds a new fixture for each test, so every test starts from an empty student, a
    // disk with room and no actions. Within a test these carry over from one run to the next.
    Student student;
    Student kept;
    bool diskIsFull = false;
    int actions = 0;
};

// Only a mask refuses keys. Whatever else is typed is kept whole, and read by the field's type when
// the entry is left: nothing is dropped, cut to the field's width or made into another value.
TEST_F(Kit, EntriesTakeWhatIsTypedWholeAndReadItOnLeaving) {
    runForm([&](User& user) {
        user.type("Muñoz");
        // The form opens in Name, and nothing is kept while the typing goes on. The first Enter
        // below leaves the entry and so keeps it.
        EXPECT_EQ(kept.lname, "");
        // Each Enter goes one row down: to Born, GPA and School. In Born the x is refused and the
        // slash ends a month of one digit, which gives 03/05/2016; in School the mask puts the
        // dashes into 1234045.
        for (const char* typed : {"3/x052016", "3.80", "1234045"}) {
            user.press("Enter");
            user.type(typed);
        }
        EXPECT_EQ(user.valueOf("Born"), "03/05/2016");
        EXPECT_EQ(user.valueOf("School"), "12-34-045");
        // Each refused value stays as it was typed until it is corrected or taken back.
        for (const auto& [label, typed, refusal] :
             {std::tuple{"EC", "WBX", "EC: Too long for its field: it holds up to 2 characters."},
              {"ID", "12a34",
               "ID: Not a number: it is a whole number of up to 12 digits. Esc takes back what "
               "you typed."}}) {
            // `fill` does not leave the field, so the refusal comes only with Enter. WBX has three
            // characters for a field of two, and 12a34 has a letter in a number; both stay in view
            // with the focus on them.
            user.fill(label, typed);
            user.press("Enter");
            EXPECT_EQ(user.focused(), label);
            EXPECT_EQ(user.valueOf(label), typed);
            EXPECT_THAT(user.line(), StartsWith(refusal));
            user.press("Esc");
            // Esc brings back the stored value. Both fields began empty, and an ID that was never
            // given shows as blank, not as 0.
            EXPECT_EQ(user.valueOf(label), "");
        }
        // Going on to ID leaves EC, and Enter leaves ID for Flag, where y sets it. The next Enter
        // reaches Status, where g picks GT-96.
        user.fill("EC", "WB");
        user.fill("ID", "1234");
        user.press("Enter");
        user.type("y");
        user.press("Enter");
        user.type("g");
    });
    // Whole records are compared, so a value that strayed into a field not named here fails the
    // test too.
    EXPECT_EQ(kept, (Student{.psid = 1234,
                             .lname = "Muñoz",
                             .sch_code = "12-34-045",
                             .dob = {2016, 3, 5},
                             .ec = "WB",
                             .pd_gr = "3.80",
                             .gtstatus = "GT-96",
                             .flag = true}));
}

TEST_F(Kit, WhatWasNotTypedIsLeftAsItIs) {
    // These are values the controls would not produce: "odd" does not fit the mask of School, and
    // "Retired code" is not among the items of Status.
    student = {.sch_code = "odd", .pd_gr = "4", .gtstatus = "Retired code"};
    const Student before = student;
    runForm([&](User& user) {
        user.press("Tab Tab Tab Tab Tab Tab Tab Tab");
        EXPECT_EQ(user.valueOf("Status"), "Retired code");
        user.press("i Alt+I Esc");
        EXPECT_TRUE(user.isDone());
    });
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(student, before);
}

TEST_F(Kit, AnImpossibleDateCannotBeLeft) {
    student.dob = {2016, 5, 31};
    runForm([&](User& user) {
        user.fill("Born", "02302016");
        // Every way out is tried here: the next field, Enter, a hot key, and clicks on a control
        // and a button. None may leave Born or run the action, so `actions` stays 0.
        user.press("Tab Enter Alt+I");
        user.click("Flag");
        user.click("Prior");
        EXPECT_EQ(user.focused(), "Born");
        EXPECT_THAT(user.line(), StartsWith("Born: Not a date: a date is written as 10/20/2025."));
        // This Esc only takes back the typing; the form stays open, as the next lines go on
        // working it.
        user.press("Esc");
        EXPECT_EQ(user.valueOf("Born"), "05/31/2016");
        user.fill("Born", "1/2/2015");
        // Closing the window counts as leaving the entry: the date typed just before is read and
        // kept as 2015, 1, 2.
        user.clickCloseBox();
        EXPECT_TRUE(user.isDone());
    });
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(kept, (Student{.dob = {2015, 1, 2}}));
}

TEST_F(Kit, AFieldThatCannotBeKeptShowsTheStoredValueAgain) {
    student.lname = "Lee";
    diskIsFull = true;
    runForm([&](User& user) {
        user.type("Smith");
        // The hot key first has to leave Name. As that cannot be kept, Prior is not run and the
        // entry falls back to Lee.
        user.press("Alt+I");
        EXPECT_EQ(user.line(), "Disk full. Nothing was changed.");
        EXPECT_EQ(user.valueOf("Name"), "Lee");
        user.click("Flag");
        EXPECT_EQ(user.valueOf("Flag"), "F");
    });
    EXPECT_EQ(actions, 0);
    // The form writes into `student` itself, so a failed change must be undone there and not just
    // on the screen.
    EXPECT_EQ(student, (Student{.lname = "Lee"}));
}

TEST_F(Kit, InAPickListALetterIsAHotKeyUnlessItSpellsAnItem) {
    Range range;
    run(
        [&](Context& context) {
            Form form(context, "Range");
            addRangePickers(form, range, store.school.all());
            // The action only counts and leaves the form open, so the script can go on after
            // Continue has been pressed.
            form.button("Continue", [&] { ++actions; }, {.enter = true});
            form.run();
        },
        [&](User& user) {
            user.press("c Enter n c");
            user.pick("Low Grade", "K");
        });
    EXPECT_EQ(actions, 2);
    EXPECT_TRUE(range.takesAllButLeftDistrict());
    // The item K stands for grade 0 in the range.
    EXPECT_EQ(range.lowGrade(), 0);
}

TEST_F(Kit, OnlyTGoesOn) {
    for (const auto& each : {std::pair{"t Enter", true},
                             {"y Enter", true},
                             {"y e s Enter", true},
                             {"Enter", false},
                             {"t n Enter", false},
                             {"t Esc", false}}) {
        // Starts as the opposite of what is expected, so a prompt that gave no answer could not
        // pass by chance. Of the keys, the e and s after y change nothing, while n after t takes
        // the yes back.
        bool goesOn = !each.second;
        run([&](Context& context) { goesOn = Prompt(context, "Prompt").askToContinue(); },
            [&](User& user) { user.press(each.first); });
        EXPECT_EQ(goesOn, each.second) << each.first;
    }
}

// A prompt's text answer is no record's field: it stops at its width, as "yes" stops at its Y. A
// number is still taken whole, and refused whole.
TEST_F(Kit, APromptsTextAnswerStopsAtItsWidth) {
    for (const auto& [typed, yes] : {std::pair{"yes", true}, {"No way", false}, {"Y", true}}) {
        bool answered = !yes;
        run([&](Context& context) { answered = Prompt(context, "Prompt").askYes("Go on", "N"); },
            [&](User& user) {
                user.type(typed);
                // The field holds one character: "No way" leaves N, and "yes" leaves a y that
                // counts as yes.
                EXPECT_EQ(user.valueOf("Go on"), std::string(typed).substr(0, 1));
                user.press("Enter");
                EXPECT_TRUE(user.isDone()) << typed;
            });
        EXPECT_EQ(answered, yes) << typed;
    }
    Number<2> count;
    run(
        [&](Context& context) {
            Prompt prompt(context, "Prompt");
            prompt.body().row("Count", prompt.entry(count));
            prompt.ask();
        },
        [](User& user) {
            user.type("123");
            user.press("Enter");
            EXPECT_EQ(user.valueOf("Count"), "123");
            EXPECT_THAT(user.line(), StartsWith("Count: Not a number: it is a whole number of up "
                                                "to 2 digits."));
            // Takes back the 123, so that `count` is still 0 when the prompt is gone.
            user.press("Esc");
        });
    EXPECT_EQ(count, 0);
}

TEST_F(Kit, TheDateOfDataIsTodayUnlessChangedAndOnlyEnterGoesOn) {
    bool goesOn = false;
    const auto ask = [&](Context& context) { goesOn = testdate(context); };
    run(ask, [](User& user) { user.type("08012025"), user.press("Enter"); });
    EXPECT_EQ(values.tstname_d, Date(2025, 8, 1));
    EXPECT_TRUE(goesOn);
    // The plus turns each lambda into a plain function pointer. Two lambdas have different types,
    // and the list needs a single one.
    for (const auto leave :
         {+[](User& user) { user.press("Esc"); }, +[](User& user) { user.clickCloseBox(); }}) {
        run(ask, leave);
        // The run before left August 1, 2025 in `values`, so this also shows that an earlier
        // answer is not offered again.
        EXPECT_EQ(values.tstname_d, today);
        EXPECT_FALSE(goesOn);
    }
}

TEST_F(Kit, TheDateOfDataIsNeverLeftEmptyImpossibleOrToCome) {
    // The fixture's today is 03/15/2026, so 03162026 is the first day refused as to come. 0801202
    // lacks the last digit of its year.
    for (const auto& [typed, refusal] : {std::pair{"", "The date of data is stamped"},
                                         {"02302026", "Date: Not a date"},
                                         {"0801202", "Date: Not a date"},
                                         {"03162026", "can't be later than today, 03/15/2026"},
                                         {"10012052", "can't be later than today"}}) {
        run(testdate, [&](User& user) {
            user.fill("Date", typed);
            user.press("Enter");
            // Enter and the button are both tried, as either could let the date through on a path
            // of its own.
            user.click("OK");
            EXPECT_FALSE(user.isDone());
            EXPECT_THAT(user.line(), HasSubstr(refusal));
            user.press("Esc");
            EXPECT_EQ(user.valueOf("Date"), today.text());
            // The reason is still shown after Esc, but no longer with the hint to press Esc, as
            // nothing typed is left to take back.
            EXPECT_THAT(user.line(), AllOf(StartsWith(today.text() + " is back in the field: "),
                                           HasSubstr(refusal), Not(HasSubstr("Esc"))));
            user.press("Enter");
            EXPECT_TRUE(user.isDone());
        });
        EXPECT_EQ(values.tstname_d, today) << typed;
    }
}

TEST_F(Kit, AMenuShowsAFailureUntilTheNextAction) {
    const auto fail = [](Context& context) {
        pleaseWait(context, [] { throw Failure("It broke."); });
    };
    // The second item has no action. Pressing 2 therefore leaves the failure of item 1 on the
    // message line.
    const Menu menu{.title = "Menu",
                    .items = {{"1. Fail", fail}, {"2. Off"}, {"A. Done", [](Context& context) {
                                                                  okconfirm(context);
                                                              }}}};
    run([&](Context& context) { runMenu(context, menu); },
        [&](User& user) {
            user.press("1 2");
            EXPECT_EQ(user.line(), "It broke. Nothing was changed.");
            // Esc does not close the menu, and 7 belongs to no item: the a after them still opens
            // the confirmation.
            user.press("Esc 7 a");
            EXPECT_EQ(user.title(), "Operation Complete Confirmation");
            user.press("r");
            EXPECT_EQ(user.line(), "");
            user.press("Up Enter");
            EXPECT_TRUE(user.isDone());
        });
    EXPECT_EQ(bells, 1);
}

TEST_F(Kit, AGridFetchesOnlyWhatIsInViewAndTellsWhereItWasLeft) {
    int fetched = 0;
    std::size_t left = 0;
    const Grid grid{.columns = {{"Row", 8}}, .rowCount = 100'000, .row = [&](std::size_t row) {
                        // Counts each row the grid asks for. A grid that read all 100,000 would go
                        // far past the limit of 200 below.
                        return ++fetched, Row{std::to_string(row)};
                    }};
    run([&](Context& context) { left = showGrid(context, grid); },
        [&](User& user) {
            // Rows count from 0, so two steps down end on row 2. The x must not move the cursor.
            user.press("Down Down x Ctrl+W");
            EXPECT_TRUE(user.isDone());
        });
    EXPECT_EQ(left, 2U);
    EXPECT_LT(fetched, 200);
}

TEST_F(Kit, TheSaveDialogAddsTheExtensionAndSparesTheDataFiles) {
    std::optional<Path> chosen;
    const auto ask = [&](Context& context) {
        chosen = chooseFileToSave(context, "Output File:", "C:\\DATA\\GiftedAll   ", "XLS");
    };
    run(ask, [&](User& user) {
        // The folder and the trailing blanks are gone from the offered name, and the extension is
        // added.
        EXPECT_EQ(user.offeredFile(), "GiftedAll.XLS");
        user.chooseFile(folder / "list");
    });
    EXPECT_EQ(chosen, folder / "list.XLS");
    run(ask, [](User& user) { user.press("Esc"); });
    // `chosen` still held list.XLS from the run before, so an empty value proves that Esc was
    // reported as no choice.
    EXPECT_EQ(chosen, std::nullopt);

    // The link has a harmless name but leads to the database, so comparing names alone would not
    // refuse it.
    std::filesystem::create_symlink(folder / "zarn.db", folder / "link.XLS");
    for (const char* name : {"zarn.db", "staging.db", "zarn.lock", "link.XLS"}) {
        run(ask, [&](User& user) {
            user.chooseFile(folder / name);
            EXPECT_THAT(user.line(), HasSubstr("choose another name")) << name;
        });
    }
}

} // namespace
} // namespace zarn
