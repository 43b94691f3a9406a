#pragma once

#include "records/program_values.h"
#include "store/store.h"
#include "support/files.h"
#include "support/printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zarn {

/// A data folder of district 12-34 on 03/15/2026, Form A year 2026, without students. Its schools
/// are 12-34-010 "Alder Elementary" and 12-34-020 "Birch Middle".
class DistrictTest : public testing::Test {
protected:
    DistrictTest();

    RecordId add(const Student& student) { return store.gtdata.add(student); }
    Student fetch(RecordId id) const { return store.gtdata.fetch(id); }

    /// Every record in record order, those marked deleted too.
    std::vector<Student> everyone() const;

    Row lastNames(const std::vector<RecordId>& ids) const;

    /// Adds the other two schools of the example district, 12-34-015 "Cedar Elementary" and
    /// 12-34-030 "Millbrook High", whose students the example files name too.
    void addTheExampleSchools();

    /// Runs SQL on zarn.db from outside the program, as another tool would.
    void runSql(const std::string& sql) const;

    /// From now on each such statement ("UPDATE ON gtdata", "INSERT ON testadd") fails, or each
    /// that also meets the condition ("new.psid = 1002").
    void makeFail(const std::string& statement, const std::string& condition = "1");

    Date today{2026, 3, 15};
    TemporaryFolder folder;
    Store store{folder.path()};
    ProgramValues values{today};

private:
    int failures_ = 0;
};

/// A student with something of its own in every one of the 211 fields, each text at full width.
Student studentWithEveryField(int seed = 0);

/// The line of the Failure that `work` throws; empty if it throws none.
std::string failureOf(const std::function<void()>& work);

} // namespace zarn
