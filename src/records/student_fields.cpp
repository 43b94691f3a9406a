#include "records/student_fields.h"

#include <algorithm>
#include <stdexcept>

namespace zarn {
namespace {

using Lister = FieldLister<Student>;

std::string slotName(std::string_view prefix, std::size_t slot) {
    return std::string(prefix) + "0" + std::to_string(slot + 1);
}

void addIdentity(Lister& add, const Student& s) {
    add("psid", s.psid);
    add("stateid", s.stateid);
    add("lname", s.lname);
    add("fname", s.fname);
    add("grade", s.grade);
    add("sch_code", s.sch_code);
    add("school", s.school);
    add("teacher", s.teacher);
    add("dob", s.dob);
    add("gender", s.gender);
    add("ec", s.ec);
    add("lunch", s.lunch);
    add("lep", s.lep);
    add("iep", s.iep);
    add("guardians", s.guardians);
    add("address", s.address);
    add("city", s.city);
    add("zip", s.zip);
    add("phone", s.phone);
    add("email", s.email);
    add("state", s.state);
    add("nschcode", s.nschcode);
    add("refrd", s.refrd);
    add("refrd_d", s.refrd_d);
    add("refpmr", s.refpmr);
    add("refnam", s.refnam);
}

void addTask(Lister& add, const std::string& level, const TaskResult& task) {
    add(level + "_v", task.verbal);
    add(level + "_nv", task.nonverbal);
    add(level + "_g", task.grade);
    add(level + "_d", task.date);
}

void addResults(Lister& add, const Student& s) {
    for (std::size_t i = 0; i < s.aptitude.size(); ++i) {
        const std::string slot = slotName("da", i);
        add(slot + "n", s.aptitude[i].name);
        add(slot + "c", s.aptitude[i].composite);
        add(slot + "v", s.aptitude[i].verbal);
        add(slot + "nv", s.aptitude[i].nonverbal);
        add(slot + "q", s.aptitude[i].quantitative);
        add(slot + "o", s.aptitude[i].other);
        add(slot + "g", s.aptitude[i].grade);
        add(slot + "d", s.aptitude[i].date);
    }
    for (std::size_t i = 0; i < s.achievement.size(); ++i) {
        const std::string slot = slotName("db", i);
        add(slot + "n", s.achievement[i].name);
        add(slot + "er", s.achievement[i].reading);
        add(slot + "m", s.achievement[i].math);
        add(slot + "g", s.achievement[i].grade);
        add(slot + "d", s.achievement[i].date);
    }
    add("pd_gr", s.pd_gr);
    add("pd_g", s.pd_g);
    add("pd_gr_d", s.pd_gr_d);
    addTask(add, "ptp", s.ptp);
    addTask(add, "pti", s.pti);
}

void addAcademicStatus(Lister& add, const Student& s) {
    add("daname", s.daname);
    add("datot", s.datot);
    add("dav", s.dav);
    add("danv", s.danv);
    add("daq", s.daq);
    add("dag", s.dag);
    add("dad", s.dad);
    add("dbname", s.dbname);
    add("dber", s.dber);
    add("dbm", s.dbm);
    add("dbg", s.dbg);
    add("dbd", s.dbd);
    add("dbe", s.dbe);
    add("dcname", s.dcname);
    add("dcv", s.dcv);
    add("dcnv", s.dcnv);
    add("dcgpa", s.dcgpa);
    add("dcg", s.dcg);
    add("dcd", s.dcd);
    add("gtstatus", s.gtstatus);
    add("gtserve", s.gtserve);
    add("gtmodel", s.gtmodel);
    add("zarn_date", s.zarn_date);
    add("aform", s.aform);
    add("apt_att", s.apt_att);
    add("duprec", s.duprec);
    add("ngt", s.ngt);
    add("reviewteam", s.reviewteam);
}

void addArt(Lister& add, const std::string& art, const ArtisticArea& area) {
    add("art" + art + "stat", area.status);
    add("art" + art + "modl", area.model);
    add("artrf" + art, area.referred);
    add("art" + art + "rfby", area.referredBy);
    add("art" + art + "name", area.referrer);
    add("artsc" + art, area.screened);
    add("art" + art + "scr1", area.certifiedTeacher);
    add("art" + art + "scr2", area.communityTeacher);
    add("art" + art + "scr3", area.administrator);
    add("artne" + art, area.eligible);
}

void addFlagsAndAudit(Lister& add, const Student& s) {
    add("flag", s.flag);
    add("gtflag", s.gtflag);
    add("check1", s.check1);
    add("cm", s.cm);
    for (std::size_t i = 0; i < s.comments.size(); ++i) {
        add("cm" + std::to_string(i + 1), s.comments[i]);
    }
    add("l_update", s.l_update);
    add("del_d", s.del_d);
    for (std::size_t i = 0; i < s.sq.size(); ++i) {
        add(slotName("sq", i), s.sq[i]);
    }
}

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

const StudentFields& studentFields() {
    static const StudentFields fields = listFields();
    return fields;
}

const StudentField& fieldOf(const Student& student, const void* member) {
    const auto found = std::ranges::find_if(
        studentFields(), [&](const StudentField& field) { return field.is(student, member); });
    if (found == studentFields().end()) {
        throw std::logic_error("not a field of this student");
    }
    return *found;
}

} // namespace zarn
