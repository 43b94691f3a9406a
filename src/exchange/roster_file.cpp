#include "exchange/roster_file.h"

#include "formats/input_file.h"
#include "records/field_reading.h"
#include "records/student_fields.h"

#include <optional>

namespace zarn {
namespace {

// The columns of the form, in their order.
Fields<RosterRow> fileColumns(Separator form) {
    const RosterRow r;
    std::vector<const void*> absent{&r.l_update};
    if (form == Separator::Comma) {
        absent.insert(absent.end(), {&r.sstatus, &r.nschcode, &r.xln, &r.guardians1, &r.email});
    }
    Fields<RosterRow> columns = RosterRow::fields();
    for (const void* member : absent) {
        std::erase_if(columns, [&](const auto& column) { return column.is(r, member); });
    }
    return columns;
}

bool isWanted(const RosterRow& row, Separator form) {
    if (row.psid == 0 && row.stateid == 0) {
        return false;
    }
    return form == Separator::Comma ||
           (row.sstatus.beginsWith("0") && !beginsWithBlanks(row.lname, 4));
}

std::string threeDigits(std::string_view schoolNumber) {
    const std::string filled = "000" + std::string(schoolNumber);
    return filled.substr(std::min<std::size_t>(schoolNumber.size(), 3));
}

// PowerSchool's "paid" is the state's "not free or reduced", and its "Caucasian" is "White".
void translateCodes(RosterRow& row) {
    if (row.lunch.beginsWith("P")) {
        row.lunch = "N";
    }
    if (row.ec.beginsWith("C")) {
        row.ec = "W";
    }
}

// Where the columns of both IDs stand.
std::vector<IdColumn> idColumns(const Fields<RosterRow>& columns) {
    std::vector<IdColumn> ids;
    for (std::size_t position = 1; position <= columns.size(); ++position) {
        const std::string& name = columns[position - 1].name;
        if (name == "psid" || name == "stateid") {
            ids.push_back({position, name == "psid" ? "PowerSchool ID" : "State ID",
                           static_cast<std::size_t>(columns[position - 1].width)});
        }
    }
    return ids;
}

// `otherFormItem`, where the file is a roster of the other form: one of this form's columns saved
// with the other separator is read by neither.
std::string otherFormReader(const Path& file, Separator form, std::string_view otherFormItem) {
    const Separator other = form == Separator::Tab ? Separator::Comma : Separator::Tab;
    if (otherFormItem.empty() || cellsOfFirstRow(file, other) != fileColumns(other).size()) {
        return {};
    }
    return std::string(otherFormItem);
}

// A surname of digits alone is a column out of its place, as where a roster of the other layout
// was saved with this one's separator: an ID stands there, and every column after it is shifted.
bool holdsANumberForAName(const RosterRow& row) {
    const std::string lname = row.lname.str();
    const std::string_view name = trimmed(lname);
    return !name.empty() && name.find_first_not_of("0123456789") == std::string_view::npos;
}

constexpr std::string_view notAName = "Not a name";

// A record keeps a last name with its suffix, a first name with its initial, and both guardians,
// each in one field. Where the two don't fit it whole, the second is refused, and the row says so.
void noteJoinsTooLong(LoadedRow<RosterRow>& loaded, Separator form) {
    const RosterRow& row = loaded.record;
    const Student s;
    const auto check = [&](std::string_view first, std::string_view second, const void* member,
                           std::string_view what) {
        if (!trimmed(second).empty() && !fitsJoined(first, second, fieldOf(s, member).width)) {
            loaded.reason.append(loaded.reason.empty() ? "" : "; ")
                .append(what)
                .append(": ")
                .append(tooLong);
        }
    };
    if (form == Separator::Tab) {
        check(row.lname, row.xln, &s.lname, "Suffix");
        check(row.guardians, row.guardians1, &s.guardians, "Second guardian");
    }
    check(row.fname, row.minit, &s.fname, "Middle initial");
}

std::size_t positionOfLastName(const Fields<RosterRow>& columns) {
    const auto found = std::ranges::find(columns, "lname", &Column::name);
    return static_cast<std::size_t>(found - columns.begin()) + 1;
}

// A school number that is not on the school list, in the words of the record's rule. A cell that
// is no school number at all, as a column out of its place gives, keeps the reader's reason.
std::string schoolWords(const Column& field, std::string_view cell, std::string_view reason,
                        const ReadingGround& ground) {
    if (field.kind.holds != Holds::SchoolNumber || reason != notASchool) {
        return std::string(reason);
    }
    const std::optional<std::string> number = schoolNumberIn(cell, ground.district);
    if (!number) {
        return std::string(reason);
    }
    return schoolNotOnListReason(field.name == "nschcode" ? "Next school" : "School", *number);
}

std::optional<LateDate> lateBirthDate(const RosterRow& row, Date today) {
    Student student;
    student.dob = row.dob;
    return dateAfter(student, today);
}

} // namespace

// Each column that fills a student's field is read as that field is, and the others by what they
// hold, so that a column deleted or inserted before them is caught by the cells that it moves.
Fields<RosterRow> RosterRow::fields() {
    const RosterRow r;
    const Student s;
    FieldLister add(r);
    add("sstatus", r.sstatus);
    add("sch_code", r.sch_code, {Holds::SchoolNumber});
    add("psid", r.psid, fieldOf(s, &s.psid));
    add("stateid", r.stateid, fieldOf(s, &s.stateid));
    add("lname", r.lname, fieldOf(s, &s.lname));
    add("fname", r.fname, fieldOf(s, &s.fname));
    add("minit", r.minit);
    add("gender", r.gender, fieldOf(s, &s.gender));
    add("ec", r.ec, fieldOf(s, &s.ec));
    add("grade", r.grade, fieldOf(s, &s.grade));
    add("dob", r.dob, fieldOf(s, &s.dob));
    add("phone", r.phone, fieldOf(s, &s.phone));
    add("address", r.address, fieldOf(s, &s.address));
    add("city", r.city, fieldOf(s, &s.city));
    add("state", r.state, fieldOf(s, &s.state));
    add("zip", r.zip, fieldOf(s, &s.zip));
    add("lunch", r.lunch, fieldOf(s, &s.lunch));
    add("nschcode", r.nschcode, fieldOf(s, &s.nschcode));
    add("xln", r.xln, {Holds::Suffix});
    add("guardians", r.guardians, fieldOf(s, &s.guardians));
    add("guardians1", r.guardians1);
    add("teacher", r.teacher, fieldOf(s, &s.teacher));
    add("email", r.email, fieldOf(s, &s.email));
    add("iep", r.iep, fieldOf(s, &s.iep));
    add("lep", r.lep, fieldOf(s, &s.lep));
    add("l_update", r.l_update, fieldOf(s, &s.l_update));
    return add.fields;
}

Roster loadRoster(const Path& file, Separator form, Date dateOfData, Date today,
                  const ReadingGround& ground, const FileItems& items) {
    const Fields<RosterRow> columns = fileColumns(form);
    Fields<RosterRow> kept = columns;
    kept.push_back(RosterRow::fields().back()); // l_update
    Roster roster{form, LoadedRows(kept)};
    std::optional<std::pair<std::size_t, std::string>> misplaced; ///< the first such line
    const std::size_t schoolPlace = static_cast<std::size_t>(
        std::ranges::find(columns, "sch_code", &Column::name) - columns.begin());
    const RowGround<RosterRow> rowGround{
        .ground = ground, .today = today, .lateDate = lateBirthDate, .worded = schoolWords};
    readDistrictFile<RosterRow>(file, form, idColumns(columns), columns, rowGround, roster.rows,
                                [&](LoadedRow<RosterRow>& loaded) {
                                    RosterRow& row = loaded.record;
                                    if (!isWanted(row, form)) {
                                        return;
                                    }
                                    if (holdsANumberForAName(row)) {
                                        if (!misplaced) {
                                            misplaced = {loaded.line, row.lname.str()};
                                        }
                                        roster.rows.addUnread(loaded, notAName);
                                        return;
                                    }
                                    row.l_update = dateOfData;
                                    // An empty school would make the code of no school: the row
                                    // is held back, as one whose school is off the list is.
                                    if (trimmed(row.sch_code).empty()) {
                                        if (!loaded.isHeldBack && loaded.givesAt(schoolPlace)) {
                                            loaded.holdBack(schoolPlace, "", noSchool);
                                            loaded.addReason(noSchool);
                                        }
                                    } else {
                                        row.sch_code = threeDigits(row.sch_code);
                                    }
                                    if (form == Separator::Tab) {
                                        translateCodes(row);
                                    }
                                    if (!loaded.isHeldBack) {
                                        noteJoinsTooLong(loaded, form);
                                    }
                                    roster.rows.add(loaded);
                                },
                                {otherFormReader(file, form, items.otherForm), items.taskResults});
    if (roster.rows.empty() && misplaced) {
        throw fileFailure(file, "has no row with a last name in column " +
                                    std::to_string(positionOfLastName(columns)) + ": line " +
                                    std::to_string(misplaced->first) + " holds \"" +
                                    misplaced->second + "\" there.");
    }
    return roster;
}

} // namespace zarn
