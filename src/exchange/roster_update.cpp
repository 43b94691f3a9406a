#include "exchange/roster_update.h"

#include "records/field_reading.h"
#include "status/reindex.h"
#include "store/record_rules.h"

#include <limits>
#include <map>
#include <unordered_map>

namespace zarn {
namespace {

/// A student on record, and the rows that found it. One found by State ID takes no other rows.
struct Match {
    RecordId student = 0;
    // As the rows so far leave them.
    PowerSchoolId psid;
    StateId stateid;
    Key foundBy = Key::PowerSchoolId;
    std::vector<std::size_t> rows; ///< in the file's order
};

struct Plan {
    std::map<RecordId, Match> students;
    std::map<std::int64_t, std::size_t> newcomers; ///< the first row of each new PowerSchool ID
    std::vector<bool> reached;                     ///< of each row: it found a student
    /// Of each row: why it would break the record's rules, which holds it back.
    std::vector<std::string> breaches;
};

/// The first student with each ID.
using Finder = std::unordered_map<std::int64_t, Match*>;

Match* find(const Finder& finder, std::int64_t id) {
    const auto found = finder.find(id);
    return id == 0 || found == finder.end() ? nullptr : found->second;
}

/// Whom a row gives an ID: a student on record, or the new student of a PowerSchool ID.
struct Taker {
    RecordId student = 0;
    std::int64_t newcomer = 0;

    bool operator==(const Taker&) const = default;
};

/// Works out whom each row reaches, and holds back a row that would give two students one ID: one
/// that another student holds, deleted students included, as the rows before it leave the IDs. A
/// row that changes no ID, or gives one that nobody holds, is taken.
class Planner {
public:
    Planner(const StudentTable& students, const Roster& roster)
        : students_(students), roster_(roster) {
        plan_.reached.assign(roster.rows.size(), false);
        plan_.breaches.assign(roster.rows.size(), {});
    }

    Plan plan() {
        matchByStateId();
        matchByPowerSchoolId();
        return std::move(plan_);
    }

private:
    static constexpr std::size_t onRecord = std::numeric_limits<std::size_t>::max();

    /// Who holds an ID, and the row that gave it, or `onRecord`.
    struct Holding {
        Taker taker;
        std::size_t row = onRecord;
    };

    using Holdings = std::unordered_multimap<std::int64_t, Holding>;

    Holdings& holdings(Key key) { return key == Key::StateId ? stateids_ : psids_; }

    bool isHeldBack(std::size_t i, const LoadedRow<RosterRow>& row) const {
        return row.isHeldBack || !plan_.breaches[i].empty();
    }

    std::string objection(Key key, std::int64_t id, const Taker& taker) {
        const auto [first, last] = holdings(key).equal_range(id);
        for (auto holding = first; holding != last; ++holding) {
            const Holding& other = holding->second;
            if (other.taker == taker) {
                continue;
            }
            if (other.row == onRecord) {
                return heldIdReason(key, id, students_.fetch(other.taker.student));
            }
            const LoadedRow<RosterRow> row = roster_.rows.loaded(other.row);
            Student named;
            named.fname = row.record.fname.str();
            named.lname = row.record.lname.str();
            return idGivenTwiceReason(key, id, named, row.line);
        }
        return {};
    }

    // Gives `taker`, who holds `held`, the row's ID by `key`, unless another holds it.
    bool give(Key key, std::int64_t id, std::int64_t held, const Taker& taker, std::size_t i) {
        if (id == held) {
            return true;
        }
        if (id != 0) {
            if (std::string why = objection(key, id, taker); !why.empty()) {
                plan_.breaches[i] = std::move(why);
                return false;
            }
        }
        Holdings& ids = holdings(key);
        const auto [first, last] = ids.equal_range(held);
        for (auto holding = first; held != 0 && holding != last; ++holding) {
            if (holding->second.taker == taker) {
                ids.erase(holding);
                break;
            }
        }
        if (id != 0) {
            ids.emplace(id, Holding{taker, i});
        }
        return true;
    }

    void matchByStateId() {
        const Student s;
        Finder finder;
        students_.forEach({.deleted = Deleted::Included, .fields = fieldsOf(s, s.psid, s.stateid)},
                          [&](const Student& student) {
                              for (const auto& [key, id] :
                                   {std::pair{Key::PowerSchoolId, std::int64_t{student.psid}},
                                    {Key::StateId, std::int64_t{student.stateid}}}) {
                                  if (id != 0) {
                                      holdings(key).emplace(id, Holding{{student.id}});
                                  }
                              }
                              if (student.deleted) {
                                  return;
                              }
                              Match& match =
                                  plan_.students[student.id] = {.student = student.id,
                                                                .psid = student.psid,
                                                                .stateid = student.stateid};
                              finder.emplace(student.stateid, &match);
                          });
        for (std::size_t i = 0; i < roster_.rows.size(); ++i) {
            const LoadedRow<RosterRow> row = roster_.rows.loaded(i);
            Match* match = find(finder, row.record.stateid);
            if (!match) {
                continue;
            }
            match->foundBy = Key::StateId;
            match->rows.push_back(i);
            plan_.reached[i] = true;
            // The student keeps the PowerSchool ID that the row does not give.
            if (isHeldBack(i, row) || !row.gives(row.record.psid)) {
                continue;
            }
            if (give(Key::PowerSchoolId, row.record.psid, match->psid, {match->student}, i)) {
                match->psid = row.record.psid;
            } else {
                // Either ID may be the wrong one: the reason names the holders of both.
                plan_.breaches[i] = heldIdReason(Key::StateId, row.record.stateid,
                                                 students_.fetch(match->student)) +
                                    " and " + plan_.breaches[i];
            }
        }
    }

    void matchByPowerSchoolId() {
        Finder finder;
        for (auto& [id, match] : plan_.students) {
            finder.emplace(match.psid, &match);
        }
        for (std::size_t i = 0; i < roster_.rows.size(); ++i) {
            const LoadedRow<RosterRow> row = roster_.rows.loaded(i);
            const std::int64_t psid = row.record.psid;
            if (psid == 0) {
                continue;
            }
            const std::int64_t stateid =
                row.gives(row.record.stateid) ? std::int64_t{row.record.stateid} : 0;
            if (Match* match = find(finder, psid); !match) {
                // A row held back may hold another column's value as its ID, and gives no name.
                if (isHeldBack(i, row) || plan_.newcomers.contains(psid)) {
                    continue;
                }
                const Taker newcomer{.newcomer = psid};
                if (give(Key::PowerSchoolId, psid, 0, newcomer, i) &&
                    give(Key::StateId, stateid, 0, newcomer, i)) {
                    plan_.newcomers.emplace(psid, i);
                }
            } else {
                plan_.reached[i] = true;
                if (match->foundBy == Key::PowerSchoolId) {
                    match->rows.push_back(i);
                    if (!isHeldBack(i, row) && row.gives(row.record.stateid) &&
                        give(Key::StateId, stateid, match->stateid, {match->student}, i)) {
                        match->stateid = stateid;
                    }
                }
            }
        }
    }

    const StudentTable& students_;
    const Roster& roster_;
    Plan plan_;
    Holdings psids_;
    Holdings stateids_;
};

// The lines of the rows that found no student, nor added one, because they were held back: the
// student whom such a row names may be on record by an ID that it could not give.
std::vector<std::size_t> linesUnreached(const Plan& plan, const Roster& roster) {
    std::vector<std::size_t> lines;
    for (std::size_t i = 0; i < roster.rows.size(); ++i) {
        if (plan.reached[i]) {
            continue;
        }
        const LoadedRow<RosterRow> row = roster.rows.loaded(i);
        const bool isHeldBack = !row.reason.empty() || !plan.breaches[i].empty();
        if (isHeldBack && !plan.newcomers.contains(row.record.psid)) {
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

// A row that would break the record's rules is held back.
LoadedRow<RosterRow> rowOf(const Plan& plan, const Roster& roster, std::size_t i) {
    LoadedRow<RosterRow> row = roster.rows.loaded(i);
    if (!plan.breaches[i].empty()) {
        row.isHeldBack = true;
        row.withheld = ~std::uint64_t{0};
    }
    return row;
}

void update(Student& student, const Match& match, const Plan& plan, const Roster& roster,
            const DistrictNumber& disnum) {
    student.check1 = match.foundBy != Key::StateId;
    const Reached reached =
        match.foundBy == Key::StateId ? Reached::ByStateId : Reached::ByPowerSchoolId;
    for (const std::size_t i : match.rows) {
        takeRow(student, rowOf(plan, roster, i), roster.form, reached, disnum);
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
    const Plan plan = Planner(store.gtdata, roster).plan();
    store.gtdata.rebuildOrders([&] {
        for (const auto& [psid, row] : plan.newcomers) {
            Student student;
            takeRow(student, roster.rows.loaded(row), roster.form, Reached::AsNew, values.disnum);
            store.gtdata.add(student);
        }
        maint_ri(store, values, [&](Student& student) {
            if (const auto known = plan.students.find(student.id); known != plan.students.end()) {
                update(student, known->second, plan, roster, values.disnum);
            }
        });
    });
    if (unreached) {
        *unreached = linesUnreached(plan, roster);
    }
}

void holdBackSharedIds(const StudentTable& students, Roster& roster) {
    if (roster.rows.empty()) {
        return;
    }
    const Plan plan = Planner(students, roster).plan();
    for (std::size_t i = 0; i < roster.rows.size(); ++i) {
        if (!plan.breaches[i].empty()) {
            roster.rows.holdBack(i, plan.breaches[i]);
        }
    }
}

} // namespace zarn
