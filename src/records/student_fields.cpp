/*
 * Lists the fields of a student, each with its name, its member and, where the type does not tell
 * it, the kind of value it holds, and finds a field again by the address of its member. The list
 * is built on the first call of studentFields, by helpers that append to one shared lister, so the
 * order of their calls is the order of the fields. fieldOf searches that same list, and so knows
 * just the members that are added here.
 */
#include "records/student_fields.h"

#include "records/shipped_tables.h"

#include <algorithm>
#include <stdexcept>

namespace zarn {
namespace {

using Lister = FieldLister<Student>;

// What the fields hold, where their types do not tell it. Each field's width is its member's.
constexpr ValueKind grade{Holds::Grade};
constexpr ValueKind percentile{Holds::Percentile};
constexpr ValueKind achievementScore{Holds::AchievementScore};
constexpr ValueKind taskScore{Holds::TaskScore};
constexpr ValueKind capitals{Holds::Capitals};
// Shared by the academic referral and the artistic areas, so that both take their codes from one
// table.
const ValueKind referralSource{Holds::Code, shipped::refdby, "Not a code of Referred By"};

// Slots count from 0 and names from 1: "da" with slot 0 gives "da01", and "sq" with slot 8 gives
// "sq09". The fixed zero keeps the number at two digits only up to slot 8, the last one in use.
std::string slotName(std::string_view prefix, std::size_t slot) {
    return std::string(prefix) + "0" + std::to_string(slot + 1);
}

// Adds 26 fields. Student's `id` and `deleted` are added neither here nor by the other helpers, so
// they are not fields, and fieldOf throws for them.
void addIdentity(Lister& add, const Student& s) {
    add("psid", s.psid, {Holds::Id});
    add("stateid", s.stateid, {Holds::Id});
    add("lname", s.lname);
    add("fname", s.fname);
    add("grade", s.grade, grade);
    add("sch_code", s.sch_code, {Holds::SchoolCode});
    add("school", s.school);
    add("teacher", s.teacher);
    add("dob", s.dob);
    add("gender", s.gender, capitals);
    add("ec", s.ec, capitals);
    add("lunch", s.lunch, capitals);
    add("lep", s.lep, capitals);
    add("iep", s.iep, capitals);
    add("guardians", s.guardians);
    add("address", s.address);
    add("city", s.city);
    add("zip", s.zip, {Holds::Zip});
    add("phone", s.phone, {Holds::Phone});
    add("email", s.email, {Holds::Email});
    add("state", s.state, {Holds::UsState});
    add("nschcode", s.nschcode, {Holds::SchoolNumber});
    add("refrd", s.refrd);
    add("refrd_d", s.refrd_d);
    add("refpmr", s.refpmr, referralSource);
    add("refnam", s.refnam);
}

// `level` is the start of the names: "ptp" gives "ptp_v", "ptp_nv", "ptp_g" and "ptp_d".
void addTask(Lister& add, const std::string& level, const TaskResult& task) {
    add(level + "_v", task.verbal, taskScore);
    add(level + "_nv", task.nonverbal, taskScore);
    add(level + "_g", task.grade, grade);
    add(level + "_d", task.date);
}

// The loops run over the whole arrays, entry slot included: 5 aptitude slots of 8 fields and 9
// achievement slots of 5 make 85 fields. Raising the number of kept slots therefore adds fields in
// mid-list and moves all that follow.
void addResults(Lister& add, const Student& s) {
    for (std::size_t i = 0; i < s.aptitude.size(); ++i) {
        const std::string slot = slotName("da", i);
        add(slot + "n", s.aptitude[i].name);
        add(slot + "c", s.aptitude[i].composite, percentile);
        add(slot + "v", s.aptitude[i].verbal, percentile);
        add(slot + "nv", s.aptitude[i].nonverbal, percentile);
        add(slot + "q", s.aptitude[i].quantitative, percentile);
        add(slot + "o", s.aptitude[i].other, percentile);
        add(slot + "g", s.aptitude[i].grade, grade);
        add(slot + "d", s.aptitude[i].date);
    }
    for (std::size_t i = 0; i < s.achievement.size(); ++i) {
        const std::string slot = slotName("db", i);
        add(slot + "n", s.achievement[i].name);
        add(slot + "er", s.achievement[i].reading, achievementScore);
        add(slot + "m", s.achievement[i].math, achievementScore);
        add(slot + "g", s.achievement[i].grade, grade);
        add(slot + "d", s.achievement[i].date);
    }
    add("pd_gr", s.pd_gr, {Holds::Gpa});
    add("pd_g", s.pd_g, grade);
    add("pd_gr_d", s.pd_gr_d);
    addTask(add, "ptp", s.ptp);
    addTask(add, "pti", s.pti);
}

// The summaries have the same kinds as the results they are copied from, so a copied value meets
// the same kind in both places.
void addAcademicStatus(Lister& add, const Student& s) {
    add("daname", s.daname);
    add("datot", s.datot, percentile);
    add("dav", s.dav, percentile);
    add("danv", s.danv, percentile);
    add("daq", s.daq, percentile);
    add("dag", s.dag, grade);
    add("dad", s.dad);
    add("dbname", s.dbname);
    add("dber", s.dber, achievementScore);
    add("dbm", s.dbm, achievementScore);
    add("dbg", s.dbg, grade);
    add("dbd", s.dbd);
    add("dbe", s.dbe, achievementScore);
    add("dcname", s.dcname, {Holds::Code, shipped::dcname, "Not a code of Dim C"});
    add("dcv", s.dcv, taskScore);
    add("dcnv", s.dcnv, taskScore);
    add("dcgpa", s.dcgpa, {Holds::Gpa});
    add("dcg", s.dcg, grade);
    add("dcd", s.dcd);
    add("gtstatus", s.gtstatus, {Holds::Code, shipped::gtstatus, "Not a code of Status"});
    add("gtserve", s.gtserve, {Holds::Code, shipped::gtserve, "Not a code of Serving"});
    add("gtmodel", s.gtmodel, {Holds::Strength, shipped::gtmodel, "Not a code of Strength"});
    add("zarn_date", s.zarn_date);
    add("aform", s.aform, {Holds::Year});
    add("apt_att", s.apt_att);
    add("duprec", s.duprec, {Holds::Code, shipped::duprec, "Not a code of Dimension"});
    add("ngt", s.ngt, {Holds::Code, shipped::ngt, "Not a code of State Test"});
    add("reviewteam", s.reviewteam);
}

// The area's code stands inside some names and at the end of others: "dan" gives "artdanstat" but
// also "artrfdan", "artscdan" and "artnedan".
void addArt(Lister& add, const std::string& art, const ArtisticArea& area) {
    add("art" + art + "stat", area.status,
        {Holds::Code, shipped::gtastatus, "Not a code of Artistic Status"});
    add("art" + art + "modl", area.model,
        {Holds::Code, shipped::gtamodel, "Not a code of Artistic Model"});
    add("artrf" + art, area.referred);
    add("art" + art + "rfby", area.referredBy, referralSource);
    add("art" + art + "name", area.referrer);
    add("artsc" + art, area.screened);
    add("art" + art + "scr1", area.certifiedTeacher);
    add("art" + art + "scr2", area.communityTeacher);
    add("art" + art + "scr3", area.administrator);
    add("artne" + art, area.eligible);
}

void addFlagsAndAudit(Lister& add, const Student& s) {
    add("flag", s.flag);
    add("gtflag", s.gtflag, capitals);
    add("check1", s.check1);
    add("cm", s.cm);
    for (std::size_t i = 0; i < s.comments.size(); ++i) {
        // These become "cm1" to "cm5", without the zero of slotName, next to the plain "cm" of the
        // mark.
        add("cm" + std::to_string(i + 1), s.comments[i]);
    }
    add("l_update", s.l_update);
    add("del_d", s.del_d);
    for (std::size_t i = 0; i < s.sq.size(); ++i) {
        add(slotName("sq", i), s.sq[i]);
    }
}

// A blank student serves as the model from which the members are listed. The counts add up to 26
// for identity, 96 for results, 28 for academic status, 41 for the arts and 20 for the rest, 211
// in all.
StudentFields listFields() {
    const Student s;
    Lister add(s);
    addIdentity(add, s);
    addResults(add, s);
    addAcademicStatus(add, s);
    addArt(add, "dan", s.arts[Dance]);
    addArt(add, "dra", s.arts[Drama]);
    addArt(add, "mus", s.arts[Music]);
    addArt(add, "va", s.arts[VisualArts]);
    add("artstatus", s.artstatus);
    addFlagsAndAudit(add, s);
    return add.fields;
}

} // namespace

// The list is made once and never changed, so a reference to it or to one of its fields can be
// kept while the program runs.
const StudentFields& studentFields() {
    static const StudentFields fields = listFields();
    return fields;
}

// `member` must point into this very `student`: the same member of a copy has another address and
// is not found. That, like a member missing from the list, is a mistake in the calling code, hence
// the logic_error.
const StudentField& fieldOf(const Student& student, const void* member) {
    const auto found = std::ranges::find_if(
        studentFields(), [&](const StudentField& field) { return field.is(student, member); });
    if (found == studentFields().end()) {
        throw std::logic_error("not a field of this student");
    }
    return *found;
}

} // namespace zarn
