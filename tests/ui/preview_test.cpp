#include "core/failure.h"
#include "print/composer.h"
#include "support/screen_fixture.h"
#include "ui/preview.h"
#include "ui/report_heading.h"

namespace zarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Preview : public ScreenTest {
protected:
    void runPreview(const std::function<void(User&)>& script) {
        const Report report = composedReport(reportHeading(values, "Roster"), Orientation::Portrait,
                                             2200, [this](Composer&, std::size_t index) {
                                                 made.push_back(index + 1);
                                                 if (index + 1 == unreadablePage) {
                                                     throw Failure("The page is unreadable.");
                                                 }
                                             });
        run([&](Context& context) { showPreview(context, report); }, script);
    }

    std::vector<std::size_t> made; ///< page numbers
    std::size_t unreadablePage = 0;
};

TEST_F(Preview, MakesOnlyThePagesThatAreTurnedTo) {
    runPreview([&](User& user) {
        EXPECT_EQ(user.title(), "Print Preview - Roster");
        EXPECT_EQ(user.previewPageCount(), 2200);
        user.press("PgUp PgDown Right + - W End PgDown");
        EXPECT_FALSE(user.isEnabled("Next"));
        user.click("Prior");
        user.fill("Page", "700");
        user.press("Enter");
        EXPECT_THAT(user.pageText(), HasSubstr("Page 700 of 2200"));
        user.press("Home Esc");
        EXPECT_TRUE(user.isDone());
    });
    EXPECT_THAT(made, ElementsAre(1, 2, 3, 2200, 2199, 700, 1));
}

TEST_F(Preview, APageThatFailsIsBlankWithALine) {
    unreadablePage = 2;
    runPreview([&](User& user) {
        user.press("PgDown");
        EXPECT_THAT(user.line(), HasSubstr("The page is unreadable."));
        EXPECT_EQ(user.pageText(), "");
        user.press("PgDown");
        EXPECT_EQ(user.line(), "");
        EXPECT_THAT(user.pageText(), HasSubstr("Page 3 of 2200"));
    });
}

} // namespace
} // namespace zarn
