#include "store/store.h"

#include "records/code_tables.h"
#include "records/data_folder.h"
#include "records/reporting_year.h"

namespace zarn {
namespace {

constexpr std::int64_t applicationId = 0x5A41524E; // "ZARN"
constexpr std::int64_t schemaVersion = 1;

} // namespace

Store::Store(const Path& folder)
    : folder_(folder), database_(folder / data_folder::districtFile,
                                 "Move it aside, start Z.A.R.N. again and restore a backup."),
      district_(database_, "district"), gtdata(database_), schadd(database_, "schadd", "sch_code"),
      schadd1(database_, "schadd1"), school(database_, "school"),
      testadd(database_, "testadd", "importdate"),
      notfnd(database_, "notfnd", "upper(school), upper(name1), upper(name2)") {
    if (database_.isReadOnly()) {
        throw Failure(pathText(folder / data_folder::districtFile) + " is read-only.");
    }
    // A first launch that was cut short leaves an empty file. SQLite reads a file of a single byte
    // as empty too, so the size is asked of the file itself.
    if (database_.number("PRAGMA page_count") == 0 &&
        std::filesystem::is_empty(folder / data_folder::districtFile)) {
        create();
    }
    verify();
}

std::optional<District> Store::district() const {
    const std::vector<District> records = district_.all();
    return records.empty() ? std::nullopt : std::optional(records.front());
}

void Store::saveDistrict(const District& record) {
    if (district() != record) {
        district_.replaceAll({record});
    }
}

void Store::rebuildSchoolList() {
    const std::vector<School> own = schadd.all();
    std::vector<School> list;
    for (const Row& row : shippedRows(shipped::schall)) {
        list.push_back({row[0], row[1]});
    }
    list.insert(list.end(), own.begin(), own.end());

    // With nothing to write, the screens and reports can still be reached on a full disk.
    if (schadd1.all() != own || school.all() != list) {
        transaction([&] {
            schadd1.replaceAll(own);
            school.replaceAll(list);
        });
    }
}

void Store::create() {
    transaction([&] {
        database_.run("PRAGMA application_id = " + std::to_string(applicationId));
        database_.run("PRAGMA user_version = " + std::to_string(schemaVersion));
        gtdata.create();
        district_.create();
        schadd.create();
        schadd1.create();
        school.create();
        testadd.create();
        notfnd.create();
        saveDistrict({.dis_num = unsetDistrictNumber, .aform = reporting_year::formAYear});
        rebuildSchoolList();
    });
}

void Store::verify() {
    if (database_.number("PRAGMA application_id") != applicationId) {
        throw database_.unusable("is not a Z.A.R.N. data file");
    }
    if (database_.number("PRAGMA user_version") > schemaVersion) {
        throw database_.unusable("was written by a newer version of Z.A.R.N");
    }
    // A look at both ends of every table, since reading all would slow each launch. Damage further
    // in is reported, in the same words, by the operation that meets it.
    for (const std::string table :
         {"gtdata", "district", "schadd", "schadd1", "school", "testadd", "notfnd"}) {
        database_.run("SELECT * FROM " + table + " ORDER BY recno LIMIT 1");
        database_.run("SELECT * FROM " + table + " ORDER BY recno DESC LIMIT 1");
    }
}

} // namespace zarn
