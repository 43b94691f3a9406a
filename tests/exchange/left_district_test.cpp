#include "exchange/left_district.h"
#include "support/screen_fixture.h"

namespace zarn {
namespace {

using testing::HasSubstr;

using LeftDistrict = ScreenTest;

TEST_F(LeftDistrict, TakesThoseNotUpdatedAndKeepsTheServedAtTheirSchool) {
    const Date cutOff{2025, 8, 15};
    const Date earlier{2025, 8, 14};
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
    for (const bool agrees : {false, true}) {
        run(offer, [&](User& user) {
            EXPECT_EQ(user.valueOf("Date"), "03/15/2024");
            user.fill("Date", "03/16/2026"); // the day after today
            user.press("Enter y Enter");
            EXPECT_THAT(user.line(), HasSubstr("would move every student to Left District"));
            user.press("Esc");
            EXPECT_EQ(user.valueOf("Date"), "03/15/2024");
            user.fill("Date", "01/01/2026");
            user.press(agrees ? "Enter y Enter" : "Enter Enter");
            EXPECT_TRUE(user.isDone());
        });
        EXPECT_EQ(fetch(id).sch_code, agrees ? "00-00-000" : "12-34-010");
    }
}

} // namespace
} // namespace zarn
