/*
 * Brings artistic identifications into the students' records by two roads. A district file is
 * first loaded into rows, then applied to one art, and rows that reach no student go to the
 * not-found list with a reason. A backup is first compared with the store, which yields the arts
 * that would change, and a second call writes them. Both roads write within one transaction, and
 * on both the dates are judged against the day that the caller gives.
 */
#include "exchange/artistic_data.h"

#include "formats/table_file_reader.h"
#include "import/not_found.h"
#include "records/backup_reading.h"
#include "records/student_fields.h"
#include "status/tidying.h"
#include "store/record_rules.h"

#include <unordered_map>

namespace zarn {
namespace {

// One column holds either kind of ID, told apart by size: 100212 is a PowerSchool ID, while a
// number of ten digits or more is a state ID if StateId accepts it, and a PowerSchool ID
// otherwise.
Key keyOf(const ArtisticRow& row) {
    const std::int64_t id = wholeNumber(row.id);
    return id > 999'999'999 && StateId::fits(id) ? Key::StateId : Key::PowerSchoolId;
}

// A negative number becomes 0.
std::int64_t idOf(const ArtisticRow& row) {
    return std::max<std::int64_t>(wholeNumber(row.id), 0);
}

// Each field that the row gives overwrites the student's, blanks included.
void takeRow(ArtisticArea& area, const LoadedRow<ArtisticRow>& loaded) {
    const ArtisticRow& row = loaded.record;
    const auto take = [&](auto& field, const auto& cell) {
        if (loaded.gives(cell)) {
            field = cell;
        }
    };
    take(area.status, row.artsrvd);
    take(area.referred, row.artref);
    take(area.referredBy, row.artrefby);
    take(area.referrer, row.artrefname);
    take(area.screened, row.artscrn);
    take(area.certifiedTeacher, row.artcert);
    take(area.communityTeacher, row.artcomm);
    take(area.administrator, row.artadmin);
    take(area.eligible, row.artelig);
}

// The default reason is for a row whose ID matches no student; rows held back or unread bring
// their own.
NotFound notFound(const ArtisticRow& row, Art art, std::string_view reason = noIdMatch) {
    return {.alphaid = row.id,
            .name1 = row.sln,
            .name2 = row.sfn,
            .nfreason = reason,
            .artfield = artNames[art],
            .referred = row.artref.text(),
            .screened = row.artscrn.text(),
            .eligible = row.artelig.text(),
            .served = row.artsrvd,
            .artby = row.artrefby,
            .artname = row.artrefname,
            .artscr1 = row.artcert,
            .artscr2 = row.artcomm,
            .artscr3 = row.artadmin};
}

// The fields that are copied together, each group with its date first.
std::vector<StudentFields> groupsIn(const TableFileReader& table) {
    // The empty student serves to name the fields, and its values aren't used.
    const Student s;
    std::vector<StudentFields> groups;
    for (const ArtisticArea& a : s.arts) {
        groups.push_back(fieldsOf(s, a.referred, a.referredBy, a.referrer));
        groups.push_back(
            fieldsOf(s, a.screened, a.certifiedTeacher, a.communityTeacher, a.administrator));
        groups.push_back(fieldsOf(s, a.eligible, a.status));
    }
    // A group goes as a whole if the table lacks one of its columns, so that a screening date,
    // say, is never copied without the scores that belong to it.
    std::erase_if(groups, [&](const StudentFields& group) {
        return !std::ranges::all_of(group, [&](auto& field) { return table.has(field.name); });
    });
    return groups;
}

// The area's dates as the record's rules judge them; every area holds alike.
std::optional<LateDate> lateDate(const ArtisticRow& row, Date today) {
    // An otherwise empty student carries the three dates, because dateAfter judges students and
    // not rows.
    Student student;
    ArtisticArea& area = student.arts[Music];
    area.referred = row.artref;
    area.screened = row.artscrn;
    area.eligible = row.artelig;
    return dateAfter(student, today);
}

StudentFields datedFields(const std::vector<StudentFields>& groups, const Student& row) {
    StudentFields dated;
    for (const StudentFields& group : groups) {
        // A group counts by its own date, which must be later than 1 January 2000; that day itself
        // is too early. A row with a referral date of 2023 and no screening date gives the
        // referral's three fields and leaves the student's screening alone. The date is expected
        // at the front, where groupsIn puts it.
        if (std::get<Date>(group.front().get(row)) > Date(2000, 1, 1)) {
            dated.insert(dated.end(), group.begin(), group.end());
        }
    }
    return dated;
}

} // namespace

// Each column that fills a field of the area is read as that field is, in any of the four areas,
// which hold alike. The status is the file's letter, which `artisticStatus` spells out.
Fields<ArtisticRow> ArtisticRow::fields() {
    const ArtisticRow r;
    const Student s;
    const ArtisticArea& area = s.arts[Music];
    FieldLister add(r);
    // The ID is tied to no field of the student, since keyOf may take it for either of two.
    add("id", r.id);
    add("sln", r.sln, fieldOf(s, &s.lname));
    add("sfn", r.sfn);
    add("artref", r.artref, fieldOf(s, &area.referred));
    add("artrefby", r.artrefby, fieldOf(s, &area.referredBy));
    add("artrefname", r.artrefname, fieldOf(s, &area.referrer));
    add("artscrn", r.artscrn, fieldOf(s, &area.screened));
    add("artcert", r.artcert, fieldOf(s, &area.certifiedTeacher));
    add("artcomm", r.artcomm, fieldOf(s, &area.communityTeacher));
    add("artadmin", r.artadmin, fieldOf(s, &area.administrator));
    add("artelig", r.artelig, fieldOf(s, &area.eligible));
    add("artsrvd", r.artsrvd);
    return add.fields;
}

// Reads the file into rows without touching the store. Names, IDs and statuses are put in order
// here, so applyArtisticFile can use the rows as they are.
LoadedRows<ArtisticRow> loadArtisticFile(const Path& file, Date today, const FileItems& items) {
    const Fields<ArtisticRow> columns = ArtisticRow::fields();
    LoadedRows rows(columns);
    const Student s;
    const IdColumn id{1, "student ID", static_cast<std::size_t>(fieldOf(s, &s.psid).width)};
    readDistrictFile<ArtisticRow>(
        file, Separator::Tab, {id}, columns, {.today = today, .lateDate = lateDate}, rows,
        [&](LoadedRow<ArtisticRow>& loaded) {
            ArtisticRow& row = loaded.record;
            // Leaves out title lines and rows without a last name. An empty name counts as five
            // blanks, since a text reads as if blanks followed it.
            if (beginsWithBlanks(row.sln, 5) || row.sln.beginsWith("LastName")) {
                return;
            }
            // A Text field drops trailing blanks by itself; this removes the leading ones too.
            for (Text<20>* text : {&row.id, &row.artcert, &row.artcomm, &row.artadmin}) {
                *text = trimmed(text->str());
            }
            // The letter is spelled out only where the file gives one, so a missing status isn't
            // turned into a value.
            if (loaded.gives(row.artsrvd)) {
                row.artsrvd = artisticStatus(row.artsrvd);
            }
            rows.add(loaded);
        },
        items);
    // Rows with a state ID all share the sort key 0, as do those whose ID is 0 or less; the others
    // are sorted by PowerSchool ID.
    return rows.sortedBy(
        [](const ArtisticRow& row) { return keyOf(row) == Key::StateId ? 0 : idOf(row); });
}

// Writes the loaded rows into one art of the students they match. If two rows name the same
// student, the later one overwrites the fields that both give.
void applyArtisticFile(Store& store, Art art, const LoadedRows<ArtisticRow>& rows) {
    store.transaction([&] {
        // The list is emptied first, so it ends up with the rows of this file alone.
        store.notfnd.clear();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const LoadedRow<ArtisticRow> row = rows.loaded(i);
            // This is asked before the search, so a row held back changes no student even if its
            // ID matches one.
            if (row.isHeldBack) {
                store.notfnd.append(notFound(row.record, art, row.reason));
            } else if (const auto id = store.gtdata.find(keyOf(row.record), idOf(row.record))) {
                store.gtdata.change(*id,
                                    [&](Student& student) { takeRow(student.arts[art], row); });
            } else {
                store.notfnd.append(notFound(row.record, art));
            }
        }
        // Rows that couldn't be read are kept apart from the others and are listed after them.
        for (std::size_t i = 0; i < rows.unreadCount(); ++i) {
            store.notfnd.append(notFound(rows.unread(i), art, rows.reasonUnread(i)));
        }
    });
}

// Works out what a copy would change and leaves the store as it is. One bad cell or late date in a
// row that is taken throws, and then there is no copy at all.
ArtsCopy artsInBackup(const Store& store, const Path& file, Date today) {
    TableFileReader table(file);
    const Student s;
    // The ID comes first and the groups follow. The names, the titles and each record's cells keep
    // this order, so one index serves them all.
    StudentFields wanted = fieldsOf(s, s.psid);
    if (!table.has(wanted.front().name)) {
        throw fileFailure(file, "is not a backup of the students: it has no PowerSchool IDs.");
    }
    const std::vector<StudentFields> groups = groupsIn(table);
    for (const StudentFields& group : groups) {
        wanted.insert(wanted.end(), group.begin(), group.end());
    }
    std::vector<std::string> names;
    std::vector<std::string> titles;
    for (const StudentField& field : wanted) {
        names.push_back(field.name);
        titles.push_back(table.titleOf(field.name));
    }
    // "bk.dbf, record 7 (Keira Abbott, PowerSchool ID 100164): " and the problem.
    const auto refusal = [&](const TableFileReader::Cells& cells, const Student& row,
                             const std::string& problem) {
        std::string whose;
        // While the ID itself is being read it is still 0, and the record number alone tells which
        // row is meant.
        if (row.psid != 0) {
            whose = " (PowerSchool ID " + std::to_string(row.psid) + ")";
            const auto id = store.gtdata.find(Key::PowerSchoolId, row.psid);
            if (const Student ours = id ? store.gtdata.fetch(*id) : Student();
                !trimmed(ours.fname).empty() || !trimmed(ours.lname).empty()) {
                // Position 2 is just after the space and the bracket, so the name lands before
                // "PowerSchool ID".
                whose.insert(2, nameOf(ours) + ", ");
            }
        }
        return Failure(pathText(file.filename()) + ", record " + std::to_string(cells.record) +
                       whose + ": " + problem);
    };
    // Each cell of a row that is taken, one with a PowerSchool ID, is read by its field's reader,
    // and one that can't be read refuses the copy.
    const auto read = [&](const TableFileReader::Cells& cells, Student& row, std::size_t field) {
        if (const std::string problem =
                readBackupCell(wanted[field], titles[field], row, cells.texts[field], {});
            !problem.empty()) {
            throw refusal(cells, row, problem);
        }
    };
    ArtsCopy copy;
    std::unordered_map<RecordId, std::size_t> places;
    std::vector<ArtsCopy::Arts> before;
    table.forEachAsText(names, [&](const TableFileReader::Cells& cells) {
        // Records marked as deleted are passed over before their cells are read, so they can't
        // refuse the copy.
        if (cells.deleted) {
            return;
        }
        Student row;
        // The ID is read ahead of the rest, so that a row without one is skipped whatever its
        // other cells hold.
        read(cells, row, 0);
        if (row.psid == 0) {
            return;
        }
        for (std::size_t field = 1; field < wanted.size(); ++field) {
            read(cells, row, field);
        }
        // A date that can't have happened yet refuses the copy, as it does every road.
        if (const std::optional<LateDate> late = dateAfter(row, today)) {
            throw refusal(cells, row, lateDateReason(*late, today));
        }
        // Every cell has been read and judged by now, but only the groups with a date go on to the
        // student.
        const StudentFields dated = datedFields(groups, row);
        const auto id =
            dated.empty() ? std::nullopt : store.gtdata.find(Key::PowerSchoolId, row.psid);
        if (!id) {
            return;
        }
        // A student's place is the index in both copy.students and before, which grow together. A
        // second row for the same student finds that place and builds on what the first one left,
        // so their groups add up, and the later row wins where both date the same group.
        auto [place, isNew] = places.try_emplace(*id, copy.students.size());
        if (isNew) {
            const ArtsCopy::Arts arts = store.gtdata.fetch(*id).arts;
            copy.students.push_back({*id, arts});
            before.push_back(arts);
        }
        // copyFields works between whole students, so the arts are lent to an empty one and taken
        // back afterwards.
        Student scratch;
        scratch.arts = copy.students[place->second].arts;
        copyFields(dated, row, scratch);
        copy.students[place->second].arts = scratch.arts;
    });
    // Only the students whom the copy would change are kept and counted.
    std::vector<ArtsCopy::Change> changed;
    // This comes after the last record because a later row can undo what an earlier one changed.
    for (std::size_t i = 0; i < copy.students.size(); ++i) {
        if (copy.students[i].arts == before[i]) {
            continue;
        }
        for (const Art art : allArts) {
            // A student counts once in each area that differs, so one changed in music and another
            // art adds to both, and the areas together can exceed the number of students.
            copy.byArea[art] += copy.students[i].arts[art] == before[i][art] ? 0 : 1;
        }
        changed.push_back(copy.students[i]);
    }
    copy.students = std::move(changed);
    return copy;
}

// Each student's arts are replaced as a whole by those worked out in artsInBackup, so anything
// changed in them between the two calls would be overwritten.
void copyArtsFromBackup(Store& store, const ArtsCopy& copy) {
    store.transaction([&] {
        for (const ArtsCopy::Change& each : copy.students) {
            store.gtdata.change(each.id, [&](Student& student) { student.arts = each.arts; });
        }
    });
}

} // namespace zarn
