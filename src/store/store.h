#pragma once

#include "records/district.h"
#include "records/import_records.h"
#include "records/school.h"
#include "store/database.h"
#include "store/student_table.h"
#include "store/table.h"

namespace zarn {

/// The district's data: the file zarn.db in the data folder, and its tables.
class Store {
    Path folder_;
    Database database_;
    Table<District> district_;

public:
    /// Makes the file on the first launch. One that is damaged, foreign or newer than this program
    /// is refused with a Failure and left as it is.
    explicit Store(const Path& folder);

    const Path& folder() const { return folder_; }

    /// Stores all that `work` writes, or none of it. It must not wait for the user.
    void transaction(const std::function<void()>& work) { database_.transaction(work); }

    /// The district record; none only when its table has been emptied.
    std::optional<District> district() const;
    void saveDistrict(const District& record);

    /// Refills `school` with the shipped rows, then the district's own schools in code order.
    void rebuildSchoolList();

    StudentTable gtdata;         ///< the students
    Table<School> schadd;        ///< the schools that the district has entered, in code order
    Table<School> schadd1;       ///< those schools as the last rebuild found them
    Table<School> school;        ///< the school list, as every school picker shows it
    Table<LoggedImport> testadd; ///< the import log, by import date
    Table<NotFound> notfnd;      ///< the not-found list in order `nfr`: school, last, first name

private:
    void create();
    void verify();
};

} // namespace zarn
