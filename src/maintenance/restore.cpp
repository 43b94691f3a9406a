#include "maintenance/restore.h"

#include "core/code_page.h"
#include "formats/table_file_reader.h"
#include "formats/text_reader.h"
#include "maintenance/student_file.h"
#include "records/backup_reading.h"
#include "store/record_rules.h"

#include <algorithm>

namespace zarn {
namespace {

// What a backup's cells are read against, and its students are held to: the school list, the
// district's number and today.
struct Ground {
    Ground(const Store& store, Date day)
        : schools(store.school.all()), district(store.district().value_or(District{}).dis_num),
          today(day) {}

    ReadingGround reading() const { return {.schools = schools, .district = district}; }

    std::vector<School> schools;
    DistrictNumber district;
    Date today;
};

// "backup.dbf, record 7 (Keira Abbott): " and the problem.
Failure refusal(const Path& file, const std::string& place, const Student& student,
                const std::string& problem) {
    const bool isNamed = !trimmed(student.fname).empty() || !trimmed(student.lname).empty();
    return Failure(pathText(file.filename()) + ", " + place +
                   (isNamed ? " (" + nameOf(student) + ")" : "") + ": " + problem);
}

// The record's rules, asked of each student of a backup in the file's order. A restore replaces
// every student, so each is held against the file's students before him, the deleted among them,
// who keep their IDs until End of Year; the first who breaks a rule refuses the file.
class RecordChecks {
public:
    RecordChecks(const Path& file, const Ground& ground) : file_(file), ground_(ground) {}

    void check(const Student& student, const std::string& place) {
        std::string objection = objectionToRecord(student, ground_.schools, ground_.today);
        if (objection.empty()) {
            objection = ids_.take(student, place);
        }
        if (!objection.empty()) {
            throw refusal(file_, place, student, objection);
        }
    }

private:
    const Path& file_;
    const Ground& ground_;
    IdsWrittenTogether ids_;
};

// Reads every cell of a row into the student, and refuses the row for the first that can't be
// read, once the others have given the name that the refusal shows.
template <class Cell>
void readRow(const Path& file, const std::string& place, const std::vector<std::string>& titles,
             const ReadingGround& ground, Student& student, const Cell& cell) {
    const StudentFields& fields = studentFields();
    std::string problem;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::string reason = readBackupCell(fields[i], titles[i], student, cell(i), ground);
        if (problem.empty()) {
            problem = std::move(reason);
        }
    }
    if (!problem.empty()) {
        throw refusal(file, place, student, problem);
    }
}

// A backup that this program wrote gives back each record as it was stored. One that another
// program wrote, or a spreadsheet rewrote, is read cell by cell by each field's reader, and the
// first cell that can't be read refuses it. Every record is then held to the record's rules.
void readBackup(const Path& file, const Store& store, Date today,
                const StudentTable::Visit& visit) {
    TableFileReader reader(file);
    const StudentFields& all = studentFields();
    if (std::ranges::none_of(all, [&](const Column& field) { return reader.has(field.name); })) {
        throw fileFailure(file, "is not a backup: it has none of the student fields.");
    }
    const Ground ground(store, today);
    RecordChecks checks(file, ground);
    if (reader.isWrittenFrom(columnsOf(all))) {
        std::size_t record = 0;
        reader.forEach(all, [&](Student& student, bool deleted) {
            student.deleted = deleted;
            checks.check(student, "record " + std::to_string(++record));
            visit(student);
        });
        return;
    }
    std::vector<std::string> names;
    std::vector<std::string> titles;
    for (const StudentField& field : all) {
        names.push_back(field.name);
        titles.push_back(reader.titleOf(field.name));
    }
    const ReadingGround reading = ground.reading();
    reader.forEachAsText(names, [&](const TableFileReader::Cells& cells) {
        Student student;
        student.deleted = cells.deleted;
        const std::string place = "record " + std::to_string(cells.record);
        readRow(file, place, titles, reading, student,
                [&](std::size_t field) { return cells.texts[field]; });
        checks.check(student, place);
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
    readRow(file, "line " + std::to_string(line.number), titles, ground, student,
            [&](std::size_t field) { return line.cells[field]; });
    return student;
}

} // namespace

std::vector<BackedUpStudent> listBackup(const Store& store, const Path& file, Date today) {
    std::vector<BackedUpStudent> list;
    readBackup(file, store, today, [&](const Student& each) {
        list.push_back({each.stateid, each.lname.str(), each.fname.str(), each.grade, each.gender,
                        each.l_update, namesKey(each)});
    });
    std::ranges::stable_sort(list, {}, &BackedUpStudent::key);
    return list;
}

void restoreBackup(Store& store, const Path& file, Date today) {
    store.gtdata.replaceAll([&] {
        readBackup(file, store, today, [&](const Student& student) { store.gtdata.add(student); });
    });
}

void restoreCsv(Store& store, const Path& file, Date today) {
    const Ground ground(store, today);
    const ReadingGround reading = ground.reading();
    RecordChecks checks(file, ground);
    store.gtdata.replaceAll([&] {
        std::size_t rows = 0;
        Row titles;
        readDelimited(file, Separator::Comma, [&](const DelimitedLine& line) {
            if (++rows == 1) {
                titles = fieldNamesOf(file, line);
            } else {
                const Student student = studentOf(file, line, titles, reading);
                checks.check(student, "line " + std::to_string(line.number));
                store.gtdata.add(student);
            }
        });
        // This restore asks no question, and such a file could do nothing but erase everyone.
        if (rows < 2) {
            throw fileFailure(file, "holds no students.");
        }
    });
}

} // namespace zarn
