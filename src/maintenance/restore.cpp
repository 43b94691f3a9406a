#include "maintenance/restore.h"

#include "core/code_page.h"
#include "formats/table_file_reader.h"
#include "formats/text_reader.h"
#include "maintenance/student_file.h"

#include <algorithm>

namespace zarn {
namespace {

void readBackup(const Path& file, const StudentFields& fields, const StudentTable::Visit& visit) {
    TableFileReader reader(file);
    if (std::ranges::none_of(studentFields(),
                             [&](const Column& field) { return reader.has(field.name); })) {
        throw fileFailure(file, "is not a backup: it has none of the student fields.");
    }
    reader.forEach(fields, [&](Student& student, bool deleted) {
        student.deleted = deleted;
        visit(student);
    });
}

void checkFieldNames(const Path& file, const DelimitedLine& line) {
    const auto isNameOf = [](std::string_view cell, const Column& field) {
        return upper(trimmed(cell)) == upper(field.name);
    };
    if (!std::ranges::equal(line.cells, studentFields(), isNameOf)) {
        throw fileFailure(file, "is not a ZARN CSV backup: its first line is not the field names "
                                "of the student table.");
    }
}

Student studentOf(const Path& file, const DelimitedLine& line) {
    const StudentFields& fields = studentFields();
    if (line.cells.size() != fields.size()) {
        throw lineFailure(file, line.number,
                          "a student has " + std::to_string(fields.size()) +
                              " values, but this row has " + std::to_string(line.cells.size()) +
                              ".");
    }
    Student student;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i].set(student, toValue(line.cells[i], fields[i].type));
    }
    return student;
}

} // namespace

std::vector<BackedUpStudent> listBackup(const Path& file) {
    const Student s;
    std::vector<BackedUpStudent> list;
    readBackup(file,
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
        readBackup(file, studentFields(),
                   [&](const Student& student) { store.gtdata.add(student); });
    });
}

void restoreCsv(Store& store, const Path& file) {
    store.gtdata.replaceAll([&] {
        std::size_t rows = 0;
        readDelimited(file, Separator::Comma, [&](const DelimitedLine& line) {
            if (++rows == 1) {
                checkFieldNames(file, line);
            } else {
                store.gtdata.add(studentOf(file, line));
            }
        });
        // This restore asks no question, and such a file could do nothing but erase everyone.
        if (rows < 2) {
            throw fileFailure(file, "holds no students.");
        }
    });
}

} // namespace zarn
