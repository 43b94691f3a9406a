#include "exchange/roster_update.h"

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
    std::size_t passedOver = 0;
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
    for (std::size_t i = 0; i < roster.rows.size(); ++i) {
        const RosterRow row = roster.rows[i];
        Match* match = find(finder, row.stateid);
        if (match) {
            match->foundBy = Key::StateId;
            match->rows.push_back(i);
        }
        if (!PowerSchoolId::fits(row.psid)) {
            plan.passedOver += match ? 0 : 1;
        } else if (match) {
            match->psid = PowerSchoolId(row.psid);
        }
    }
}

void matchByPowerSchoolId(Plan& plan, const Roster& roster) {
    Finder finder;
    for (auto& [id, match] : plan.students) {
        finder.emplace(match.psid, &match);
    }
    for (std::size_t i = 0; i < roster.rows.size(); ++i) {
        const std::int64_t psid = roster.rows[i].psid;
        if (psid == 0 || !PowerSchoolId::fits(psid)) {
            continue;
        }
        if (Match* match = find(finder, psid); !match) {
            plan.newcomers.emplace(psid, i);
        } else if (match->foundBy == Key::PowerSchoolId) {
            match->rows.push_back(i);
        }
    }
}

std::string joined(std::string_view first, std::string_view second) {
    return std::string(trimmed(first)).append(" ").append(trimmed(second));
}

// An ID that is too long leaves the student's own as it was.
template <int Digits>
void takeId(Number<Digits>& id, std::int64_t fromFile) {
    if (Number<Digits>::fits(fromFile)) {
        id = fromFile;
    }
}

// The grade and the school's name are put right by the ReIndex that follows.
void takeRow(Student& student, const RosterRow& row, Separator form, const DistrictNumber& disnum) {
    takeId(student.psid, row.psid);
    takeId(student.stateid, row.stateid);
    student.lname = row.lname;
    student.fname = joined(row.fname, row.minit);
    student.grade = row.grade;
    student.sch_code = schoolCode(disnum, row.sch_code);
    student.teacher = row.teacher;
    student.dob = row.dob;
    student.gender = row.gender;
    student.ec = row.ec;
    student.lunch = row.lunch;
    student.lep = row.lep;
    student.iep = row.iep;
    student.guardians = row.guardians;
    student.address = row.address;
    student.city = row.city;
    student.state = row.state;
    student.zip = row.zip;
    student.phone = row.phone;
    student.l_update = row.l_update;
    if (form == Separator::Tab) {
        student.guardians = joined(row.guardians, row.guardians1);
        student.email = row.email;
    }
}

// II, III, IV, V, Jr and Sr
bool isGenerational(std::string_view suffix) {
    return suffix.find_first_of("IJSV") == 0;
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
    for (const std::size_t i : match.rows) {
        const RosterRow row = roster.rows[i];
        takeRow(student, row, roster.form, disnum);
        if (match.foundBy == Key::StateId && isGenerational(row.xln)) {
            student.lname = joined(row.lname, row.xln);
        }
        resumeServing(student);
    }
}

} // namespace

std::size_t applyRoster(Store& store, const ProgramValues& values, const Roster& roster) {
    if (roster.rows.empty()) {
        store.gtdata.changeAll([](Student& student) { student.check1 = true; });
        return 0;
    }
    Plan plan;
    store.gtdata.rebuildOrders([&] {
        matchByStateId(plan, store, roster);
        matchByPowerSchoolId(plan, roster);
        for (const auto& [psid, row] : plan.newcomers) {
            Student student;
            takeRow(student, roster.rows[row], roster.form, values.disnum);
            store.gtdata.add(student);
        }
        maint_ri(store, values, [&](Student& student) {
            if (const auto known = plan.students.find(student.id); known != plan.students.end()) {
                update(student, known->second, roster, values.disnum);
            }
        });
    });
    return plan.passedOver;
}

} // namespace zarn
