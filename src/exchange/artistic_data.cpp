#include "exchange/artistic_data.h"

#include "formats/table_file_reader.h"
#include "import/not_found.h"
#include "records/student_fields.h"
#include "status/tidying.h"

namespace zarn {
namespace {

Key keyOf(const ArtisticRow& row) {
    const std::int64_t id = wholeNumber(row.id);
    return id > 999'999'999 && StateId::fits(id) ? Key::StateId : Key::PowerSchoolId;
}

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
    const Student s;
    std::vector<StudentFields> groups;
    for (const ArtisticArea& a : s.arts) {
        groups.push_back(fieldsOf(s, a.referred, a.referredBy, a.referrer));
        groups.push_back(
            fieldsOf(s, a.screened, a.certifiedTeacher, a.communityTeacher, a.administrator));
        groups.push_back(fieldsOf(s, a.eligible, a.status));
    }
    std::erase_if(groups, [&](const StudentFields& group) {
        return !std::ranges::all_of(group, [&](auto& field) { return table.has(field.name); });
    });
    return groups;
}

// The area's dates as the record's rules judge them; every area holds alike.
std::optional<LateDate> lateDate(const ArtisticRow& row, Date today) {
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

LoadedRows<ArtisticRow> loadArtisticFile(const Path& file, Date today, const FileItems& items) {
    const Fields<ArtisticRow> columns = ArtisticRow::fields();
    LoadedRows rows(columns);
    const Student s;
    const IdColumn id{1, "student ID", static_cast<std::size_t>(fieldOf(s, &s.psid).width)};
    readDistrictFile<ArtisticRow>(
        file, Separator::Tab, {id}, columns, {.today = today, .lateDate = lateDate}, rows,
        [&](LoadedRow<ArtisticRow>& loaded) {
            ArtisticRow& row = loaded.record;
            if (beginsWithBlanks(row.sln, 5) || row.sln.beginsWith("LastName")) {
                return;
            }
            for (Text<20>* text : {&row.id, &row.artcert, &row.artcomm, &row.artadmin}) {
                *text = trimmed(text->str());
            }
            if (loaded.gives(row.artsrvd)) {
                row.artsrvd = artisticStatus(row.artsrvd);
            }
            rows.add(loaded);
        },
        items);
    return rows.sortedBy(
        [](const ArtisticRow& row) { return keyOf(row) == Key::StateId ? 0 : idOf(row); });
}

void applyArtisticFile(Store& store, Art art, const LoadedRows<ArtisticRow>& rows) {
    store.transaction([&] {
        store.notfnd.clear();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const LoadedRow<ArtisticRow> row = rows.loaded(i);
            if (row.isHeldBack) {
                store.notfnd.append(notFound(row.record, art, row.reason));
            } else if (const auto id = store.gtdata.find(keyOf(row.record), idOf(row.record))) {
                store.gtdata.change(*id,
                                    [&](Student& student) { takeRow(student.arts[art], row); });
            } else {
                store.notfnd.append(notFound(row.record, art));
            }
        }
        for (std::size_t i = 0; i < rows.unreadCount(); ++i) {
            store.notfnd.append(notFound(rows.unread(i), art, rows.reasonUnread(i)));
        }
    });
}

void copyArtsFromBackup(Store& store, const Path& file) {
    TableFileReader table(file);
    const Student s;
    StudentFields wanted = fieldsOf(s, s.psid);
    if (!table.has(wanted.front().name)) {
        throw fileFailure(file, "is not a backup of the students: it has no PowerSchool IDs.");
    }
    const std::vector<StudentFields> groups = groupsIn(table);
    for (const StudentFields& group : groups) {
        wanted.insert(wanted.end(), group.begin(), group.end());
    }
    store.transaction([&] {
        table.forEach(wanted, [&](const Student& row, bool deleted) {
            const StudentFields dated = datedFields(groups, row);
            if (deleted || dated.empty()) {
                return;
            }
            if (const auto id = store.gtdata.find(Key::PowerSchoolId, row.psid)) {
                store.gtdata.change(*id,
                                    [&](Student& student) { copyFields(dated, row, student); });
            }
        });
    });
}

} // namespace zarn
