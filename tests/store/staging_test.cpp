#include "store/staging.h"
#include "support/district_fixture.h"

namespace zarn {
namespace {

TEST(Staging, KeepsItsRowsUntilItIsRecreated) {
    const TemporaryFolder folder;
    Staging(folder.path()).starcsv.append({.psid = 1001, .pcent = "97"});
    EXPECT_EQ(Staging(folder.path()).starcsv.all().at(0).pcent, "97");

    recreateStaging(folder.path());
    EXPECT_TRUE(Staging(folder.path()).starcsv.all().empty());
}

TEST(Staging, ADamagedFilePointsToTheRepairWhichReplacesIt) {
    const TemporaryFolder folder;
    folder.write("staging.db", std::string(5000, 'x'));
    EXPECT_THAT(failureOf([&] { Staging{folder.path()}; }), testing::HasSubstr("Fix DBF Error"));

    recreateStaging(folder.path());
    EXPECT_TRUE(Staging(folder.path()).ireadycsv.all().empty());
}

} // namespace
} // namespace zarn
