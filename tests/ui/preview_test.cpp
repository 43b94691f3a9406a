/*
 * Opens a report of 2200 pages in the print preview and turns, zooms, scrolls and prints it. Pages
 * are composed on demand by a callback that notes each number in `made` and fails on
 * `unreadablePage`. The tests can thus tell which pages were composed and in what order, and can
 * make one fail in the preview or in the middle of printing.
 */
#include "core/failure.h"
#include "print/composer.h"
#include "support/screen_fixture.h"
#include "ui/preview.h"
#include "ui/qt_text.h"
#include "ui/report_heading.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>

namespace zarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Works Qt's own print dialog, whose controls go by these names.
void printToFile(User& user, const Path& file, int from, int to) {
    user.press("P");
    // P has opened the print dialog, which is now the topmost window, so `look` is given the
    // dialog and not the preview.
    user.look([&](QWidget& dialog) {
        auto* printers = dialog.findChild<QComboBox*>("printers");
        // Printing to a file is the last entry in Qt's list of printers. It has to be chosen
        // before the file's name.
        printers->setCurrentIndex(printers->count() - 1);
        dialog.findChild<QLineEdit*>("filename")->setText(pathToQt(file));
        dialog.findChild<QRadioButton*>("printRange")->setChecked(true);
        dialog.findChild<QSpinBox*>("from")->setValue(from);
        dialog.findChild<QSpinBox*>("to")->setValue(to);
    });
    user.press("Enter");
    // Qt asks this only if the file exists, as when roster.pdf is printed a second time.
    if (user.text().find("overwrite") != std::string::npos) {
        user.click("Yes");
    }
}

class Preview : public ScreenTest {
protected:
    void runPreview(const std::function<void(User&)>& script) {
        const Report report = composedReport(reportHeading(values, "Roster"), Orientation::Portrait,
                                             2200, [this](Composer&, std::size_t index) {
                                                 // Noted before the failure is thrown, so a page that
                                                 // fails counts as made. The index starts at 0, the
                                                 // page numbers at 1.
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
        // PgUp on page 1 and PgDown on page 2200 make nothing, nor do the zoom keys. PgDown and
        // Right make 2 and 3, and End makes 2200 without those between.
        user.press("PgUp PgDown Right + - W End PgDown");
        EXPECT_FALSE(user.isEnabled("Next"));
        user.click("Prior");
        user.fill("Page", "700");
        user.press("Enter");
        EXPECT_THAT(user.pageText(), HasSubstr("Page 700 of 2200"));
        user.press("Home Esc");
        EXPECT_TRUE(user.isDone());
    });
    // Page 1 stands here twice: it is composed again when Home returns to it.
    EXPECT_THAT(made, ElementsAre(1, 2, 3, 2200, 2199, 700, 1));
}

// Scrolled down a page, every way of turning shows the new one from its heading.
TEST_F(Preview, ATurnedPageShowsFromItsTop) {
    runPreview([&](User& user) {
        const auto scrolled = [&user] {
            int value = -1;
            user.look([&](QWidget& window) {
                value = window.findChild<QAbstractScrollArea*>()->verticalScrollBar()->value();
            });
            return value;
        };
        // Zoomed in so that the page is taller than its view, and on page 2 so that there is a
        // page on either side.
        user.press("+ + PgDown");
        for (const char* turn :
             {"PgDown", "PgUp", "End", "Home", "Alt+N", "Alt+I", "Alt+L", "Alt+F"}) {
            user.press("Down Down Down");
            // Without this a page that never scrolled would pass the check below.
            ASSERT_GT(scrolled(), 0) << turn;
            user.press(turn);
            EXPECT_EQ(scrolled(), 0) << turn;
        }
    });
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

TEST_F(Preview, PrintsTheChosenPagesAndAFailureLeavesTheEarlierFileWhole) {
    const Path file = folder / "roster.pdf";
    runPreview([&](User& user) {
        printToFile(user, file, 3, 4);
        EXPECT_EQ(user.line(), "");
        // Page 1 is from opening the preview; printing adds just the two chosen pages.
        EXPECT_THAT(made, ElementsAre(1, 3, 4));
        const std::string printed = contentsOf(file);
        // The page tree of a PDF gives its number of pages as /Count.
        EXPECT_THAT(printed, HasSubstr("/Count 2"));

        unreadablePage = 6;
        printToFile(user, file, 5, 7);
        EXPECT_THAT(user.line(), HasSubstr("The page is unreadable."));
        // Page 5 could still be made before 6 failed, yet the file holds the same bytes as after
        // the first printing.
        EXPECT_EQ(contentsOf(file), printed);

        printToFile(user, folder / "zarn.db", 1, 1);
        EXPECT_THAT(user.line(), HasSubstr("choose another name"));
    });
}

} // namespace
} // namespace zarn
