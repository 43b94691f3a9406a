#include "store/staging.h"

#include "records/data_folder.h"

namespace zarn {

Fields<ReadingRow> ReadingRow::fields() {
    const ReadingRow row;
    FieldLister add(row);
    add("psid", row.psid);
    add("stateid", row.stateid);
    add("lname", row.lname);
    add("fname", row.fname);
    add("grade", row.grade);
    add("pcent", row.pcent);
    add("schname", row.schname);
    add("schyear", row.schyear);
    add("test_d", row.test_d);
    add("nfreason", row.nfreason);
    add("alphaid", row.alphaid);
    add("alphapsid", row.alphapsid);
    return add.fields;
}

Staging::Staging(const Path& folder)
    : database_(folder / data_folder::stagingFile,
                "Run \"Fix DBF Error\" (Maintenance, Tools), then load the reading file again."),
      ireadycsv(database_, "ireadycsv"), starcsv(database_, "starcsv") {
    if (database_.number("PRAGMA page_count") == 0) {
        transaction([&] {
            ireadycsv.create();
            starcsv.create();
        });
    }
    // A file of an earlier version keeps its waiting rows, none of which was listed.
    transaction([&] {
        ireadycsv.addMissingColumns();
        starcsv.addMissingColumns();
    });
}

void recreateStaging(const Path& folder) {
    const Path file = folder / data_folder::stagingFile;
    // A journal left by a crash belongs to the old file, and must not be played into the new one.
    for (const Path& old : {Path(file).concat("-journal"), file}) {
        std::error_code error;
        std::filesystem::remove(old, error);
        if (error) {
            throw Failure(pathText(old) + " could not be replaced (" + error.message() + ").");
        }
    }
    const Staging fresh(folder);
}

} // namespace zarn
