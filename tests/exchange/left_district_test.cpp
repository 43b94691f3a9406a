/*
 * Checks the move of students not updated since a cut-off date, first by calling it directly and
 * then through the screen that offers it. The rule is tested record by record; the screen tests
 * then cover the typed date, the answer, and the sentence that counts who would be affected.
 * Counting and moving must agree, so the last test compares the forecast, the reported outcome and
 * a fresh count over the same students.
 */
#include "exchange/left_district.h"
#include "support/screen_fixture.h"

namespace zarn {
namespace {

using testing::HasSubstr;

using LeftDistrict = ScreenTest;

TEST_F(LeftDistrict, TakesThoseNotUpdatedAndKeepsTheServedAtTheirSchool) {
    const Date cutOff{2025, 8, 15};
    const Date earlier{2025, 8, 14};
    // The cut-off is exclusive: an update on 8/15 itself keeps a student, one on 8/14 does not,
    // and an empty date counts as earlier. A GT status keeps the student at his school with the
    // mark Yes-Moved, unless his serving is a No; Met-A with Yes still leaves.
    const struct {
        std::string status;
        std::string serving;
        Date updated;
        std::string servingAfter;
        bool leaves;
    } cases[] = {
        {"GT-AB", "Yes", earlier, "Yes-Moved", false},
        {"GT-96", "", {}, "Yes-Moved", false},
        {"GT-AB", "No-Admin", earlier, "No-Admin", true},
        {"Met-A", "Yes", earlier, "Yes", true},
        {"No", "N/A", {}, "N/A", true},
        {"GT-AB", "Yes", cutOff, "Yes", false},
        {"No", "N/A", cutOff, "N/A", false},
    };
    for (const auto& each : cases) {
        Student expected{.sch_code = "12-34-010",
                         .gtstatus = each.status,
                         .gtserve = each.serving,
                         .l_update = each.updated};
        // With the id filled in, whole records can be compared, so the move may change no field
        // but those set below. In particular it must leave l_update alone.
        expected.id = add(expected);
        moveToLeftDistrict(store, {});
        EXPECT_EQ(fetch(expected.id), expected) << "an empty cut-off moves nobody";

        moveToLeftDistrict(store, cutOff);
        expected.gtserve = each.servingAfter;
        if (each.leaves) {
            expected.sch_code = "00-00-000";
            expected.school = "Left District";
        }
        EXPECT_EQ(fetch(expected.id), expected);
    }
}

TEST_F(LeftDistrict, MovesOnlyOnYAndByTheTypedDate) {
    const RecordId id = add({.sch_code = "12-34-010", .l_update = {2025, 8, 15}});
    const auto offer = [](Context& context) {
        offerMoveToLeftDistrict(context, {2024, 3, 15}, "N");
    };
    // The refusal has to come first, since the agreeing round moves the student for good. He was
    // updated after the preset 03/15/2024 but before the typed 01/01/2026, so his leaving proves
    // that the typed date was used.
    for (const bool agrees : {false, true}) {
        run(offer, [&](User& user) {
            EXPECT_EQ(user.valueOf("Date"), "03/15/2024");
            user.fill("Date", "03/16/2026"); // the day after today
            user.press("Enter y Enter");
            EXPECT_THAT(user.line(), HasSubstr("would move every student to Left District"));
            // Esc drops the refused date and brings back the preset, so the next date is typed
            // into a fresh prompt.
            user.press("Esc");
            EXPECT_EQ(user.valueOf("Date"), "03/15/2024");
            user.fill("Date", "01/01/2026");
            user.press(agrees ? "Enter y Enter" : "Enter Enter");
            EXPECT_TRUE(user.isDone());
        });
        EXPECT_EQ(fetch(id).sch_code, agrees ? "00-00-000" : "12-34-010");
    }
}

// The question says what the date would do, and follows it as it is changed. Students already in
// Left District, and those deleted, are none of it.
TEST_F(LeftDistrict, SaysHowManyStudentsTheDateWouldTakeBeforeItAsks) {
    const Date recently{2025, 9, 1};
    const Date longAgo{2024, 9, 1};
    const auto student = [](Date updated, std::string status = "No", std::string serving = "N/A",
                            std::string school = "12-34-010") {
        return Student{.sch_code = std::move(school),
                       .gtstatus = std::move(status),
                       .gtserve = std::move(serving),
                       .l_update = updated};
    };
    add(student(recently));
    add(student(recently, "GT-AB", "Yes"));
    add(student(longAgo));
    add(student(longAgo, "Met-A"));
    add(student(longAgo, "GT-AB", "No-Admin"));
    add(student(longAgo, "GT-AB", "Yes"));
    add(student(longAgo, "No", "N/A", "00-00-000"));
    add(student(longAgo, "GT-AB", "No-LeftDist", "00-00-000"));
    Student deleted = student(longAgo);
    deleted.deleted = true;
    add(deleted);

    const std::pair<std::string, std::string> dates[] = {
        {"08/15/2025", "4 of the 6 students were last updated before 08/15/2025: 3 will move to "
                       "Left District, and 1 gifted will be marked Yes-Moved."},
        {"09/01/2024", "No student was last updated before 09/01/2024: the move will touch "
                       "nobody."},
        {"", "Without a date, the move touches nobody."},
        {"09/02/2025", "6 of the 6 students were last updated before 09/02/2025: 4 will move to "
                       "Left District, and 2 gifted will be marked Yes-Moved."},
    };
    std::string outcome;
    run(
        [&](Context& context) {
            outcome = offerMoveToLeftDistrict(context, {2025, 8, 15}, "N");
        },
        [&](User& user) {
            for (const auto& [date, said] : dates) {
                // The first date is the preset, so its sentence must be there before any key is
                // pressed.
                if (date != "08/15/2025") {
                    user.fill("Date", date);
                    user.press("Enter");
                }
                EXPECT_THAT(user.text(), HasSubstr(said)) << date;
                EXPECT_EQ(user.valueOf("Continue"), "N") << "the preset stays";
            }
            // The last date tried was 09/02/2025, which would move four; the date is set back so
            // that the outcome matches the first forecast.
            user.fill("Date", "08/15/2025");
            user.press("Enter y Enter");
        });
    EXPECT_EQ(outcome,
              "3 students were moved to Left District, and 1 gifted student was marked Yes-Moved.");
    // Six less the three moved leaves three. The marked student keeps his old update date, so he
    // is counted again and a second move would find him too.
    EXPECT_EQ(countMoveToLeftDistrict(store, {2025, 8, 15}),
              (MoveCount{.students = 3, .moving = 0, .marked = 1}))
        << "the three have gone, and the one marked is marked still";
}

} // namespace
} // namespace zarn
