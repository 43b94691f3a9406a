/*
 * Stores fourteen students, many with grades, dates or codes on or just beyond an edge. The
 * constructor adds them in three groups within one transaction. Two helpers build the common part
 * of a student, and the lines after them set what is special about that one. A change to a single
 * student can shift several totals.
 */
#include "support/hand_counted_district.h"

namespace zarn {
namespace {

constexpr std::string_view alder = "12-34-010";
constexpr std::string_view birch = "12-34-020";

Student student(std::string_view name, std::string_view grade, std::string_view school,
                std::string_view ec) {
    return {.lname = name, .fname = "Kim", .grade = grade, .sch_code = school, .ec = ec};
}

Student gifted(Student student, std::string_view status, std::string_view serving, int aform) {
    student.gtstatus = status;
    student.gtserve = serving;
    student.aform = aform;
    return student;
}

} // namespace

HandCountedDistrict::HandCountedDistrict() {
    store.transaction([&] {
        addNewlyIdentified();
        addOtherGifted();
        addNotGifted();
    });
}

void HandCountedDistrict::addNewlyIdentified() {
    // Waits for the stamp; tested in both ways, and served too young to count.
    Student s = gifted(student("Young", "2", alder, "W"), "GT-96", "Yes", 0);
    s.zarn_date = s.refrd_d = firstDay;
    s.aptitude[0].date = firstDay;
    s.achievement[0] = {"MAP", "50", "94", "2", firstDay};
    s.arts[Dance] = {.status = "Currently Serving", .referred = firstDay};
    add(s);

    // A whole new student is assigned, so nothing set for the one before carries over.
    s = gifted(student("Baker", "4", alder, "H"), "GT-96", "Yes", 2026);
    // Both dates miss the period by one day, the test after it and the art before it.
    s.achievement[0] = {"MAP", "99", "", "4", dayAfter};
    s.arts[VisualArts] = {.status = "Currently Serving", .eligible = dayBefore};
    add(s);

    // White in the counts, but Other among the screened.
    s = gifted(student("Cole", "4", alder, " w"), "GT-AB", "Yes-Moved", 2026);
    // The last kept slot is the only one with a date, so a loop that stops one short misses it.
    s.achievement[keptAchievementSlots - 1].date = firstDay;
    add(s);

    s = gifted(student("Dunn", "7", birch, "B"), "GT-AC", "No-NextYear", 2026);
    s.refrd_d = dayAfter;
    s.achievement[0] = {"MAP", "99", "99", "6", dayBefore};
    // Drama has both its dates in the period, on the last and the first day; Music has one just
    // beyond it and one inside.
    s.arts[Drama] = {.status = "Currently Serving", .screened = lastDay, .eligible = firstDay};
    s.arts[Music] = {.status = "Currently Serving", .referred = dayAfter, .eligible = lastDay};
    add(s);

    add(gifted(student("Ames", "12", birch, "b"), "GT-BC", "Yes", 2026));
    add(gifted(student("Ford", "12", leftDistrictCode, ""), "GT-PC", "No-LeftDist", 2026));
    add(gifted(student("Gray", "13", birch, "W"), "GT-AB", "Yes", 2026));
}

void HandCountedDistrict::addOtherGifted() {
    Student s = gifted(student("Earlier", "5", alder, "B"), "GT-AB", "Yes", 2024);
    s.zarn_date = firstDay;
    add(s);

    s = gifted(student("Unstamped", "3", alder, "A"), "GT-AB", "Yes", 0);
    s.zarn_date = s.refrd_d = dayBefore;
    add(s);

    s = gifted(student("First", "1", alder, "W"), "GT-96", "Yes", 0);
    s.zarn_date = s.refrd_d = firstDay;
    add(s);

    add(gifted(student("Little", "-1", alder, "W"), "GT-96", "Yes", 2026));

    s = gifted(student("Deleted", "4", alder, "W"), "GT-96", "Yes", 2026);
    // These dates all fall in the period, so it is the deleted mark that sets this student apart.
    s.refrd_d = s.aptitude[0].date = s.arts[Dance].eligible = firstDay;
    s.deleted = true;
    add(s);
}

void HandCountedDistrict::addNotGifted() {
    Student s = student("Kinder", "0", alder, "B");
    s.zarn_date = s.aptitude[3].date = s.arts[Dance].eligible = firstDay;
    add(s);

    s = student("Near", "6", birch, "M");
    s.gtstatus = "Met-A";
    s.aform = 2026;
    s.refrd_d = lastDay;
    // Screened on the first day of the period, but eligible one day after its end.
    s.arts[Drama] = {.status = "Not Currently Serving", .screened = firstDay, .eligible = dayAfter};
    add(s);
}

} // namespace zarn
