/*
 * Runs the two Form A rosters, academic and artistic, and compares who appears in the preview and
 * in the exported workbook. With both options on, the roster preview comes first, then the
 * profiles, then the offer of a file, and each must be closed before the next is reached. The
 * helpers rely on that order: one closes the preview it has read, the other answers the offer.
 */
#include "app/reports_menu.h"
#include "forma/counts.h"
#include "forma/newly_identified.h"
#include "forma/rosters.h"
#include "support/hand_counted_district.h"
#include "support/other_readers.h"

namespace zarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using FormARoster = HandCountedDistrict;

// The last names in the preview, which is then closed.
Row takeListed(User& user) {
    Row names;
    for (const Row& row : user.previewRows()) {
        // A student's row begins with a name such as "Young, Kim", which gives "Young". The ending
        // tells these rows from headings and other lines, so it works only while the district's
        // students share that first name.
        if (row.front().ends_with(", Kim")) {
            names.push_back(split(row.front(), ',').front());
        }
    }
    EXPECT_THAT(user.previewFlaws(), IsEmpty());
    user.press("Esc");
    return names;
}

// Saves the workbook that is being offered, and returns its column names and its last names.
Row saveWorkbook(User& user, const Path& file) {
    EXPECT_EQ(user.offeredFile(), pathText(file.filename()));
    user.chooseFile(file);
    const std::vector<Row> rows = readWorkbook(file);
    Row read{join(rows.front(), " ")};
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Index 4 is `lname`, the fifth of the address columns that both workbooks begin with.
        // Moving a column in front of it would make this return something else.
        read.push_back(rows[i].at(4));
    }
    return read;
}

// The closing space keeps `dob` apart from the first column that each test appends.
const std::string addressColumns = "sch_code school psid stateid lname fname address city state "
                                   "zip guardians grade phone teacher dob ";

TEST_F(FormARoster, TheAcademicOneListsThoseWhomFormACounts) {
    run(reptmenua, [&](User& user) {
        // Young has no stamp until the Form A has been started.
        user.press("4 Alt+C");
        EXPECT_THAT(takeListed(user), ElementsAre("Ford", "Baker", "Cole", "Ames", "Gray", "Dunn"));
        // Leaves the roster, starts the Form A with 3 so that Young is stamped, leaves its two
        // screens, and opens the roster again with 4.
        user.press("Esc 3 Esc Esc 4");

        user.fill("Page Break on School", "F");
        user.fill("Page Break on Grade", "F");
        user.fill("Print Profiles", "T");
        user.fill("Export to Excel File", "T");
        user.press("Alt+C");
        const Row listed = takeListed(user);
        // With both page breaks off the names run alphabetically, unlike in the first list.
        EXPECT_THAT(listed, ElementsAre("Ames", "Baker", "Cole", "Dunn", "Ford", "Gray", "Young"));
        EXPECT_EQ(listed.size(), pdwn(store, 2026, formAPeriod(today)).identified.total());
        // The roster preview is closed by now, so this counts the pages of the profiles: one for
        // each of the 7 students.
        EXPECT_EQ(user.previewPageCount(), listed.size());
        user.press("Esc");
        EXPECT_THAT(
            saveWorkbook(user, folder / "FormAAcademic.XLS"),
            ElementsAre(addressColumns +
                            "gender ec lunch lep iep gtstatus gtserve daname datot dav "
                            "danv daq dag dbname dber dbm dbg dcname dcv dcnv dcgpa dcg aform",
                        "Ames", "Baker", "Cole", "Dunn", "Ford", "Gray", "Young"));
        EXPECT_EQ(user.title(), "Form A Newly Identified Academic Report/Roster Screen");
    });
}

TEST_F(FormARoster, TheArtisticOneListsTheYearsEligibleOnce) {
    run(reptmenua, [&](User& user) {
        user.press("5");
        user.fill("Print Profiles", "T");
        user.fill("Export to Excel File", "T");
        user.press("Alt+C");
        // Dunn is on the academic roster as well, while Kinder is on this one only.
        EXPECT_THAT(takeListed(user), ElementsAre("Kinder", "Dunn"));
        EXPECT_THAT(user.title(), HasSubstr("Artistic"));
        user.press("Esc");
        EXPECT_THAT(saveWorkbook(user, folder / "FormAArtistic.XLS"),
                    ElementsAre(addressColumns + "lunch gender ec lep iep gtstatus gtserve "
                                                 "artdanstat artdrastat artmusstat artvastat",
                                "Kinder", "Dunn"));
    });
}

TEST_F(FormARoster, TheArtisticOneFollowsTheFormAYear) {
    // The year is matched as it stands: 26 is not taken for 2026. A year without students still
    // opens a preview, with nobody in it.
    const std::vector<std::pair<int, Row>> cases{
        {2025, {"Baker"}}, {2027, {"Near"}}, {26, {}}, {0, {}}};
    for (const auto& each : cases) {
        // Set before each run, so that the roster opens with the year under test.
        values.aform = each.first;
        run(formaartroster, [&](User& user) {
            user.press("Alt+C");
            EXPECT_THAT(user.title(), HasSubstr("Print Preview"));
            EXPECT_EQ(takeListed(user), each.second) << each.first;
        });
    }
}

} // namespace
} // namespace zarn
