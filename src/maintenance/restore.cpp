#include "maintenance/restore.h"

#include "core/code_page.h"
#include "formats/table_file_reader.h"
#include "formats/text_reader.h"
#include "maintenance/student_file.h"
#include "records/backup_reading.h"

#include <algorithm>

namespace zarn {
namespace {

// What a backup's cells are read against: the school list and the district's number.
struct Ground {
    explicit Ground(const Store& store)
        : schools(store.school.all()), district(store.district().value_or(District{}).dis_num) {}

    ReadingGround reading() const { return {.schools = schools, .district = district}; }

    std::vector<School> schools;
    DistrictNumber district;
};

Failure unreadCell(const Path& file, std::string_view place, const std::string& problem) {
    return Failure(pathText(file.filename()) + ", " + std::string(place) + ": " + problem);
}

// A backup that this program wrote gives back each record as it was stored. One that another
// program wrote, or a spreadsheet rewrote, is read cell by cell by each field's reader, and the
// first cell that can't be read refuses it.
void readBackup(const Path& file, const Store& store, const StudentFields& fields,
                const StudentTable::Visit& visit) {
    TableFileReader reader(file);
    if (std::ranges::none_of(studentFields(),
                             [&](const Column& field) { return reader.has(field.name); })) {
        throw fileFailure(file, "is not a backup: it has none of the student fields.");
    }
    if (reader.isWrittenFrom(columnsOf(studentFields()))) {
        reader.forEach(fields, [&](Student& student, bool deleted) {
            student.deleted = deleted;
            visit(student);
        });
        return;
    }
    const StudentFields& all = studentFields();
    std::vector<std::string> names;
    std::vector<std::string> titles;
    for (const StudentField& field : all) {
        names.push_back(field.name);
        titles.push_back(reader.titleOf(field.name));
    }
    const Ground ground(store);
    const ReadingGround reading = ground.reading();
    reader.forEachAsText(names, [&](const TableFileReader::Cells& cells) {
        Student student;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (const std::string problem =
                    readBackupCell(all[i], titles[i], student, cells.texts[i], reading);
                !problem.empty()) {
                throw unreadCell(file, "record " + std::to_string(cells.record), problem);
            }
        }
        student.deleted = cells.deleted;
        visit(student);
    });
}

Row fieldNamesOf(const Path& file, const DelimitedLine& line) {
    const auto isNameOf = [](std::string_view cell, const Column& field) {
        return upper(trimmed(cell)) == upper(field.name);
    };
    if (!std::ranges::equal(line.cells, studentFields(), isNameOf)) {
        throw fileFailure(file, "is not a ZARN CSV backup: its first line is not the field names "
                                "of the student table.");
    }
    Row titles;
    for (const std::string_view cell : line.cells) {
        titles.emplace_back(trimmed(cell));
    }
    return titles;
}

Student studentOf(const Path& file, const DelimitedLine& line, const Row& titles,
                  const ReadingGround& ground) {
    const StudentFields& fields = studentFields();
    if (line.cells.size() != fields.size()) {
        throw lineFailure(file, line.number,
                          "a student has " + std::to_string(fields.size()) +
                              " values, but this row has " + std::to_string(line.cells.size()) +
                              ".");
    }
    Student student;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (const std::string problem =
                readBackupCell(fields[i], titles[i], student, line.cells[i], ground);
            !problem.empty()) {
            throw lineFailure(file, line.number, problem);
        }
    }
    return student;
}

} // namespace

std::vector<BackedUpStudent> listBackup(const Store& store, const Path& file) {
    const Student s;
    std::vector<BackedUpStudent> list;
    readBackup(file, store,
               fieldsOf(s, s.stateid, s.lname, s.fname, s.grade, s.gender, s.l_update, s.sch_code),
               [&](const Student& each) {
                   list.push_back({each.stateid, each.lname.str(), each.fname.str(), each.grade,
                                   each.gender, each.l_update, namesKey(each)});
               });
    std::ranges::stable_sort(list, {}, &BackedUpStudent::key);
    return list;
}

void restoreBackup(Store& store, const Path& file) {
    store.gtdata.replaceAll([&] {
        readBackup(file, store, studentFields(),
                   [&](const Student& student) { store.gtdata.add(student); });
    });
}

void restoreCsv(Store& store, const Path& file) {
    const Ground ground(store);
    const ReadingGround reading = ground.reading();
    store.gtdata.replaceAll([&] {
        std::size_t rows = 0;
        Row titles;
        readDelimited(file, Separator::Comma, [&](const DelimitedLine& line) {
            if (++rows == 1) {
                titles = fieldNamesOf(file, line);
            } else {
                store.gtdata.add(studentOf(file, line, titles, reading));
            }
        });
        // This restore asks no question, and such a file could do nothing but erase everyone.
        if (rows < 2) {
            throw fileFailure(file, "holds no students.");
        }
    });
}

} // namespace zarn
