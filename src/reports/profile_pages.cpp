/*
 * Builds the pages that both student profiles share: a heading, the student's identity, and then
 * whatever the given compose function writes. Records are fetched one at a time as their pages are
 * composed.
 */
#include "reports/profile_pages.h"

#include "reports/wording.h"
#include "ui/report_heading.h"

namespace zarn {
namespace {

std::string addressOf(const Student& student) {
    Row parts{student.address.str(), student.city.str(),
              std::string(trimmed(student.state.str() + " " + student.zip.str()))};
    // Missing parts leave no stray commas. If state and zip are both blank, the space between them
    // is trimmed away and that part is dropped as well.
    std::erase(parts, "");
    return join(parts, ", ");
}

// The page leaves the office, so the lunch, language and special-education codes stay off it.
void composeIdentity(Composer& page, const Student& student) {
    page.subject(trimmed(student.fname.str() + " " + student.lname.str()));
    page.facts(
        {{"School", student.school.empty() ? student.sch_code.str() : student.school.str(), 2},
         {"Grade", gradeName(student.grade)},
         {"Teacher", student.teacher.str(), 2},
         {"Birthdate", student.dob.text()},
         {"Guardian(s)", student.guardians.str(), 2},
         {"PS ID", unlessZero(student.psid)},
         {"Address", addressOf(student), 2},
         {"State ID", unlessZero(student.stateid)},
         {"Email", student.email.str(), 2},
         {"Phone", student.phone.str()}},
        3);
}

} // namespace

Report profilePages(Store& store, const ProgramValues& values, std::string title,
                    std::vector<RecordId> students, void (*compose)(Composer&, const Student&)) {
    // An empty list still gets one page, on which the callback writes its note. The count is taken
    // here because students is moved into the callback below.
    const std::size_t pageCount = std::max<std::size_t>(students.size(), 1);
    return composedReport(
        reportHeading(values, std::move(title)), Orientation::Portrait, pageCount,
        [&store, students = std::move(students), compose](Composer& page, std::size_t index) {
            if (students.empty()) {
                page.section("No students to list.");
                return;
            }
            const Student student = store.gtdata.fetch(students.at(index));
            composeIdentity(page, student);
            compose(page, student);
        });
}

} // namespace zarn
