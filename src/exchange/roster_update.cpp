#include "exchange/roster_update.h"

#include "records/field_reading.h"
#include "status/reindex.h"

#include <map>

namespace zarn {
namespace {

/// A student on record, and the rows that found it. One found by State ID takes no other rows.
struct Match {
    PowerSchoolId psid;
    Key foundBy = Key::PowerSchoolId;
    std::vector<std::size_t> rows; ///< in the file's order
};

struct Plan {
    std::map<RecordId, Match> students;
    std::map<std::int64_t, std::size_t> newcomers; ///< the first row of each new PowerSchool ID
    std::vector<bool> reached;                     ///< of each row: it found a student
};

/// The first student with each ID.
using Finder = std::unordered_map<std::int64_t, Match*>;

Match* find(const Finder& finder, std::int64_t id) {
    const auto found = finder.find(id);
    return id == 0 || found == finder.end() ? nullptr : found->second;
}

void matchByStateId(Plan& plan, const Store& store, const Roster& roster) {
    const Student s;
    Finder finder;
    store.gtdata.forEach({.fields = fieldsOf(s, s.psid, s.stateid)}, [&](const Student& student) {
        Match& match = plan.students[student.id] = {.psid = student.psid};
        finder.emplace(student.stateid, &match);
    });
    plan.reached.assign(roster.rows.size(), false);
    for (std::size_t i = 0; i < roster.rows.size(); ++i) {
        const LoadedRow<RosterRow> row = roster.rows.loaded(i);
        Match* match = find(finder, row.record.stateid);
        if (match) {
            match->foundBy = Key::StateId;
            match->rows.push_back(i);
            plan.reached[i] = true;
            // The student keeps the PowerSchool ID that the row does not give.
            if (row.gives(row.record.psid)) {
                match->psid = row.record.psid;
            }
        }
    }
}

void matchByPowerSchoolId(Plan& plan, const Roster& roster) {
    Finder finder;
    for (auto& [id, match] : plan.students) {
        finder.emplace(match.psid, &match);
    }
    for (std::size_t i = 0; i < roster.rows.size(); ++i) {
        const LoadedRow<RosterRow> row = roster.rows.loaded(i);
        const std::int64_t psid = row.record.psid;
        if (psid == 0) {
            continue;
        }
        if (Match* match = find(finder, psid); !match) {
            // A row held back may hold another column's value as its ID, and gives no name.
            if (!row.isHeldBack) {
                plan.newcomers.emplace(psid, i);
            }
        } else {
            plan.reached[i] = true;
            if (match->foundBy == Key::PowerSchoolId) {
                match->rows.push_back(i);
            }
        }
    }
}

// The lines of the rows that found no student, nor added one, because a cell of theirs could not
// be read: the student whom such a row names may be on record by the ID that it could not give.
std::vector<std::size_t> linesUnreached(const Plan& plan, const Roster& roster) {
    std::vector<std::size_t> lines;
    for (std::size_t i = 0; i < roster.rows.size(); ++i) {
        if (plan.reached[i]) {
            continue;
        }
        const LoadedRow<RosterRow> row = roster.rows.loaded(i);
        if (!row.reason.empty() && !plan.newcomers.contains(row.record.psid)) {
            lines.push_back(row.line);
        }
    }
    return lines;
}

// The two parts with a blank between them, where the field holds them whole. Where it doesn't, the
// second part is the one that can't be stored, and the review said so: the first stands alone.
template <std::size_t Width>
std::string joinedWithin(const Text<Width>&, std::string_view first, std::string_view second) {
    if (!fitsJoined(first, second, static_cast<int>(Width))) {
        return std::string(trimmed(first));
    }
    return std::string(trimmed(first)).append(" ").append(trimmed(second));
}

// Whether the stored last name is the row's followed by a suffix, which a roster without a suffix
// column can't give, and so leaves in place: "Vance III" stays so after a row of "Vance".
bool endsInSuffix(const Student& student, const RosterRow& row) {
    const std::string_view stored = trimmed(student.lname);
    const std::string_view name = trimmed(row.lname);
    if (name.empty() || stored.size() <= name.size() + 1 || !stored.starts_with(name) ||
        stored[name.size()] != ' ') {
        return false;
    }
    const std::string_view suffix = trimmed(stored.substr(name.size() + 1));
    return isSuffix(suffix) && suffix.find(' ') == std::string_view::npos;
}

enum class Reached { ByStateId, ByPowerSchoolId, AsNew };

// The grade and the school's name are put right by the ReIndex that follows. A student on record
// keeps each field for which the row does not give every cell that it is made of; a row held back
// gives none, and only tells that its student is on the roster.
void takeRow(Student& student, const LoadedRow<RosterRow>& loaded, Separator form, Reached reached,
             const DistrictNumber& disnum) {
    const RosterRow& row = loaded.record;
    student.l_update = row.l_update;
    if (loaded.isHeldBack) {
        return;
    }
    const bool isNew = reached == Reached::AsNew;
    const auto gives = [&](const auto&... cells) { return isNew || (loaded.gives(cells) && ...); };
    if (gives(row.psid)) {
        student.psid = row.psid;
    }
    if (gives(row.stateid)) {
        student.stateid = row.stateid;
    }
    // The suffix is joined where the row's State ID finds the student, or will find them when the
    // roster is read again, having given it to them, so that a roster read twice gives the same
    // name whatever the student's IDs were before.
    const bool joinsSuffix = row.stateid != 0 && student.stateid == row.stateid;
    if (form == Separator::Tab && joinsSuffix) {
        if (gives(row.lname, row.xln)) {
            student.lname = joinedWithin(student.lname, row.lname, row.xln);
        }
    } else if (gives(row.lname) && !(form == Separator::Comma && endsInSuffix(student, row))) {
        student.lname = row.lname;
    }
    if (gives(row.fname, row.minit)) {
        student.fname = joinedWithin(student.fname, row.fname, row.minit);
    }
    if (gives(row.sch_code)) {
        student.sch_code = schoolCode(disnum, row.sch_code);
    }
    if (form == Separator::Tab ? gives(row.guardians, row.guardians1) : gives(row.guardians)) {
        student.guardians = form == Separator::Tab
                                ? joinedWithin(student.guardians, row.guardians, row.guardians1)
                                : row.guardians.str();
    }
    const auto take = [&](auto& field, const auto& cell) {
        if (gives(cell)) {
            field = cell;
        }
    };
    take(student.grade, row.grade);
    take(student.teacher, row.teacher);
    take(student.dob, row.dob);
    take(student.gender, row.gender);
    take(student.ec, row.ec);
    take(student.lunch, row.lunch);
    take(student.lep, row.lep);
    take(student.iep, row.iep);
    take(student.address, row.address);
    take(student.city, row.city);
    take(student.state, row.state);
    take(student.zip, row.zip);
    take(student.phone, row.phone);
    if (form == Separator::Tab) {
        take(student.email, row.email);
    }
}

// This must come before the evaluation, which would send a "No-LeftDist" back to Left District.
void resumeServing(Student& student) {
    const bool isBack =
        student.gtserve.beginsWith("No-LeftDist") && student.sch_code != leftDistrictCode;
    if (isBack || student.gtserve.beginsWith("Yes-Moved")) {
        student.gtserve = "Yes";
    }
}

void update(Student& student, const Match& match, const Roster& roster,
            const DistrictNumber& disnum) {
    student.check1 = match.foundBy != Key::StateId;
    const Reached reached =
        match.foundBy == Key::StateId ? Reached::ByStateId : Reached::ByPowerSchoolId;
    for (const std::size_t i : match.rows) {
        takeRow(student, roster.rows.loaded(i), roster.form, reached, disnum);
        resumeServing(student);
    }
}

} // namespace

void applyRoster(Store& store, const ProgramValues& values, const Roster& roster,
                 std::vector<std::size_t>* unreached) {
    if (roster.rows.empty()) {
        store.gtdata.changeAll([](Student& student) { student.check1 = true; });
        return;
    }
    Plan plan;
    store.gtdata.rebuildOrders([&] {
        matchByStateId(plan, store, roster);
        matchByPowerSchoolId(plan, roster);
        for (const auto& [psid, row] : plan.newcomers) {
            Student student;
            takeRow(student, roster.rows.loaded(row), roster.form, Reached::AsNew, values.disnum);
            store.gtdata.add(student);
        }
        maint_ri(store, values, [&](Student& student) {
            if (const auto known = plan.students.find(student.id); known != plan.students.end()) {
                update(student, known->second, roster, values.disnum);
            }
        });
    });
    if (unreached) {
        *unreached = linesUnreached(plan, roster);
    }
}

} // namespace zarn
