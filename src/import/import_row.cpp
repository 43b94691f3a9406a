/*
 * Turns the text of a cell into a typed member of an import row, judged by the rules of the
 * student field that it will fill. `fill` picks the `take` for the member's type; most of these
 * read through `read` and let `keep` note a refused cell in `row.unread`. `textOf`, `unreadCell`
 * and `swapScores` work from those notes afterwards. The dimension and its test name must be in
 * the row before its qualifying results are filled, because they decide the field and the scale.
 */
#include "import/import_row.h"

#include "core/code_page.h"
#include "records/field_reading.h"
#include "records/student_fields.h"
#include "store/record_rules.h"

#include <algorithm>

namespace zarn {
namespace {

// A student whose members show where each field lies.
const Student& fieldOwner() {
    // One lasting instance, so that a member's address leads to the same column at each call. Its
    // values are not used.
    static const Student student;
    return student;
}

const Column* fieldAt(const void* member) {
    return &fieldOf(fieldOwner(), member);
}

struct MemberField {
    RowMember member;
    const Column* field;
    const Column* ofDimensionB = nullptr; ///< of a qualifying result whose row names dimension B
};

// Pairs row members with the columns that judge them; the first result slot stands for the others.
// `read` uses its entry without a null check, so a member whose `take` calls `read` must be listed
// here.
std::vector<MemberField> listMemberFields() {
    const Student& s = fieldOwner();
    const AptitudeResult& aptitude = s.aptitude.front();
    const AchievementResult& achievement = s.achievement.front();
    return {
        {&ImportRow::stateid, fieldAt(&s.stateid)},
        {&ImportRow::psid, fieldAt(&s.psid)},
        {&ImportRow::grade, fieldAt(&s.grade)},
        {&ImportRow::elagrade, fieldAt(&achievement.grade)},
        {&ImportRow::date, fieldAt(&aptitude.date)},
        {&ImportRow::total, fieldAt(&aptitude.composite)},
        {&ImportRow::verbal, fieldAt(&aptitude.verbal)},
        {&ImportRow::nonverbal, fieldAt(&aptitude.nonverbal)},
        {&ImportRow::quantitative, fieldAt(&aptitude.quantitative)},
        {&ImportRow::other, fieldAt(&aptitude.other)},
        {&ImportRow::reading, fieldAt(&achievement.reading)},
        {&ImportRow::math, fieldAt(&achievement.math)},
        {&ImportRow::gpa, fieldAt(&s.pd_gr)},
        {&ImportRow::qdimt, fieldAt(&s.datot)},
        {&ImportRow::qdimvr, fieldAt(&s.dav), fieldAt(&s.dber)},
        {&ImportRow::qdimnvm, fieldAt(&s.danv), fieldAt(&s.dbm)},
        {&ImportRow::qdimq, fieldAt(&s.daq)},
        {&ImportRow::qdimg, fieldAt(&s.dag), fieldAt(&s.dbg)},
        {&ImportRow::qdimdate, fieldAt(&s.dad), fieldAt(&s.dbd)},
    };
}

const MemberField* memberField(RowMember member) {
    // Built at the first call and unchanged after it, so the returned pointers stay valid.
    static const std::vector<MemberField> fields = listMemberFields();
    const auto found = std::ranges::find(fields, member, &MemberField::member);
    return found == fields.end() ? nullptr : &*found;
}

// Any dimension but A is B, a blank one included, as the state's results are read.
bool namesDimensionB(const ImportRow& row) {
    return qualifyingDimension(row) != 'A';
}

// What the cell is worth in the field that it fills, and on the scale of which test. A date that
// is stored as a result's is no later than today.
Reading<std::string> read(const ImportRow& row, RowMember member, std::string_view cell,
                          const CellReading& reading) {
    // A "0" that means "no ID" gives a reading without value or reason. A blank cell goes on to
    // `readValue`.
    if (reading.zeroIsNone && !bareCell(cell).empty() && idIn(cell) == 0) {
        return {};
    }
    const MemberField* filled = memberField(member);
    const bool ofDimensionB = filled->ofDimensionB && namesDimensionB(row);
    // A field named by the caller comes first, then dimension B's, then the usual one. With `qdim`
    // "B", `qdimvr` is read as `dber`; with "A", as `dav`.
    const Column* field = reading.field  ? reading.field
                          : ofDimensionB ? filled->ofDimensionB
                                         : filled->field;
    Reading<std::string> value = readValue(
        *field, cell, {.test = ofDimensionB ? std::string_view(row.qdimname) : reading.test});
    if (value.value && !reading.latest.empty() && field->type == FieldType::Date &&
        isAfterToday(Date::parse(*value.value), reading.latest)) {
        return Reading<std::string>::refused(afterToday);
    }
    return value;
}

// Each reader returns what it read, or none with its reason.
template <class Member, class Value>
void keep(ImportRow& row, Member ImportRow::*member, std::string_view cell,
          const Reading<Value>& read, const CellReading& reading) {
    // Only a refused cell is noted, with its text, since the member itself can't hold it.
    if (read.isRefused()) {
        row.unread.push_back({member, reading.title, std::string(bareCell(cell)), read.reason,
                              reading.isAside, reading.guardsPlaces});
    }
}

void take(ImportRow& row, FileId ImportRow::*member, std::string_view cell,
          const CellReading& reading) {
    const Reading<std::string> id = read(row, member, cell, reading);
    FileId& taken = row.*member;
    // 0 stands for "no ID". Only then is the cell's text kept, for `shown` to give back. Both
    // other parts are reset, so nothing of an earlier fill remains.
    taken.number = id.value ? wholeNumber(*id.value) : 0;
    taken.cell.clear();
    taken.standsIn = false;
    if (taken.number == 0) {
        taken.cell = bareCell(cell);
    }
    keep(row, member, cell, id, reading);
}

void take(ImportRow& row, Grade ImportRow::*member, std::string_view cell,
          const CellReading& reading) {
    const Reading<std::string> grade = read(row, member, cell, reading);
    // A cell without a value empties the member, so that an earlier grade can't pass for this one.
    row.*member = grade.value.value_or(std::string());
    keep(row, member, cell, grade, reading);
}

void take(ImportRow& row, Score ImportRow::*member, std::string_view cell,
          const CellReading& reading) {
    const Reading<std::string> score = read(row, member, cell, reading);
    row.*member = score.value.value_or(std::string());
    keep(row, member, cell, score, reading);
}

void take(ImportRow& row, Date ImportRow::*member, std::string_view cell,
          const CellReading& reading) {
    const Reading<std::string> date = read(row, member, cell, reading);
    row.*member = date.value ? Date::parse(*date.value) : Date();
    keep(row, member, cell, date, reading);
}

// A flag, such as the task's qualifying indicator: only whether it is 0 counts.
void take(ImportRow& row, Number<18> ImportRow::*member, std::string_view cell,
          const CellReading&) {
    // This reader and the two below bypass `read`, so their members never get an entry in
    // `unread`.
    row.*member = wholeNumber(cell);
}

void take(ImportRow& row, Mark ImportRow::*member, std::string_view cell, const CellReading&) {
    row.*member = cell;
}

// No name is this long; the cut keeps a file of the wrong kind from filling the memory. The GPA is
// kept whole too, and read by its field where it is stored.
void take(ImportRow& row, std::string ImportRow::*member, std::string_view cell,
          const CellReading&) {
    row.*member = left(trimmed(cell), 50);
}

std::string shown(const FileId& id) {
    return id.number != 0 ? std::to_string(id.number) : id.cell;
}

std::string shown(Number<18> number) {
    return std::to_string(number);
}

std::string shown(Date date) {
    return date.text();
}

std::string shown(std::string_view text) {
    return std::string(text);
}

} // namespace

// Only the first letter counts, in either case: " b2" gives 'B'. Anything else, a blank included,
// gives '\0', which `namesDimensionB` takes for B.
char qualifyingDimension(const ImportRow& row) {
    const std::string dimension = upper(trimmed(row.qdim));
    return dimension.starts_with('A') || dimension.starts_with('B') ? dimension.front() : '\0';
}

// Null for a member that has no entry in the table. A field that a `CellReading` named instead is
// not known here.
const Column* fieldFilledBy(const ImportRow& row, RowMember member) {
    const MemberField* filled = memberField(member);
    if (!filled) {
        return nullptr;
    }
    return filled->ofDimensionB && namesDimensionB(row) ? filled->ofDimensionB : filled->field;
}

const Column& idField(Key key) {
    const Student& s = fieldOwner();
    return key == Key::StateId ? *fieldAt(&s.stateid) : *fieldAt(&s.psid);
}

void fill(ImportRow& row, RowMember member, std::string_view cell, const CellReading& reading) {
    // The member's type selects the overload, so a new type in `RowMember` needs its own `take`
    // and, for `textOf`, its own `shown`.
    std::visit([&](auto which) { take(row, which, cell, reading); }, member);
}

// Needs `psid` filled first. A state ID that was read, or refused, is left alone; only a missing
// one is replaced. With no state ID and a `psid` of 4711 that the state ID's field accepts,
// `stateid` becomes 4711 with `standsIn` set.
void readPsidAsStateId(ImportRow& row) {
    if (row.stateid != 0 || unreadCell(row, &ImportRow::stateid)) {
        return;
    }
    // `take` overwrites the cell's text, so it is saved here and put back once the other ID has
    // been accepted.
    std::string cell = row.stateid.cell;
    fill(row, &ImportRow::stateid, textOf(row, &ImportRow::psid), {.title = "Student ID"});
    if (row.stateid != 0) {
        row.stateid.cell = std::move(cell);
        row.stateid.standsIn = true;
    }
}

// Gives the first entry for the member. The pointer leads into `row.unread`, so a later `fill`
// that adds an entry can invalidate it.
const UnreadCell* unreadCell(const ImportRow& row, RowMember member) {
    const auto found = std::ranges::find(row.unread, member, &UnreadCell::member);
    return found == row.unread.end() ? nullptr : &*found;
}

// A refused cell comes back as it was typed, because its member holds only an empty value;
// otherwise the stored value is shown.
std::string textOf(const ImportRow& row, RowMember member) {
    if (const UnreadCell* cell = row.unread.empty() ? nullptr : unreadCell(row, member)) {
        return cell->text;
    }
    return std::visit([&](auto which) { return shown(row.*which); }, member);
}

void swapScores(ImportRow& row, Score ImportRow::*one, Score ImportRow::*other) {
    std::swap(row.*one, row.*other);
    // The notes must follow their scores, or `textOf` would show a refused text for the wrong one.
    // Each entry is changed at most once: a second independent test would turn `one` into `other`
    // and straight back.
    for (UnreadCell& cell : row.unread) {
        if (cell.member == RowMember(one)) {
            cell.member = other;
        } else if (cell.member == RowMember(other)) {
            cell.member = one;
        }
    }
}

} // namespace zarn
