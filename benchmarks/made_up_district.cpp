/*
 * Makes a district out of nothing but numbers, so that every run meets the same data. A student's
 * number seeds a Dice, and all of that student's fields are drawn from it in a fixed order;
 * adding, removing or moving a draw changes every value drawn after it. madeUpStudent sets the
 * IDs, then the identity, then the results, and evaluates the student last, when the record is
 * full. makeUpDistrict stores the schools and then the students.
 */
#include "made_up_district.h"

#include "status/evaluation.h"
#include "store/store.h"

#include <random>

namespace zarn {
namespace {

constexpr int schoolCount = 40;

class Dice {
public:
    // The multiplication wraps as unsigned arithmetic and spreads neighbouring seeds far apart,
    // since this simple engine would otherwise start neighbouring students on closely related
    // draws.
    explicit Dice(int seed) : engine_(seed * 2654435761U + 1) {}

    // Both ends are included, and high must not be below low: between(2, 12) adds a remainder of 0
    // to 10 to 2.
    int between(int low, int high) { return low + static_cast<int>(engine_() % (high - low + 1)); }
    std::string digits(int low, int high) { return std::to_string(between(low, high)); }
    bool oneIn(int count) { return between(1, count) == 1; }

    // The list itself is gone after the call, but the pointer stays good because the choices are
    // string literals.
    const char* pick(std::initializer_list<const char*> choices) {
        return choices.begin()[between(0, static_cast<int>(choices.size()) - 1)];
    }

    // No day goes past 28, so each month has it. Braces evaluate from left to right, which fixes
    // the month as the first draw.
    Date day(int year) { return {year, between(1, 12), between(1, 28)}; }

    // At most 20 x 10 x 10 = 2,000 names, so 10,000 students are bound to share last names. Some
    // have an apostrophe or an ñ.
    std::string name() {
        std::string text =
            pick({"Al",  "Bren", "Car", "Dun",  "El",  "Fair", "Gar",  "Hol", "Jen", "Kel",
                  "Lan", "Mu",   "Nor", "O'Ne", "Pen", "Ros",  "Stan", "Tor", "Wil", "Zim"});
        text += pick({"", "a", "ber", "de", "ing", "ker", "li", "mer", "ri", "ver"});
        return text + pick({"by", "ez", "ford", "ley", "man", "ñoz", "s", "son", "ton", "wood"});
    }

private:
    std::minstd_rand engine_;
};

School madeUpSchool(int number) {
    // Seeded by the school's own number, so that the copy in a student's record and the one in the
    // school table agree. Numbers 0 to 39 give the codes 12-34-101 to 12-34-140.
    return {"12-34-" + std::to_string(101 + number), Dice(number).name() + " School"};
}

void addIdentity(Student& s, Dice& dice, int grade) {
    const School school = madeUpSchool(dice.between(0, schoolCount - 1));
    s.lname = dice.name();
    s.fname = dice.name() + " " + dice.pick({"A", "J", "M", "R"});
    s.grade = std::to_string(grade);
    s.sch_code = school.sch_code;
    s.school = school.school;
    s.teacher = dice.name();
    s.dob = dice.day(2020 - grade);
    s.gender = dice.pick({"F", "M"});
    // A repeated letter weighs double: W comes up two times in six, H once.
    s.ec = dice.pick({"W", "W", "B", "B", "H", "A"});
    s.lunch = dice.pick({"F", "R", "N"});
    s.guardians = dice.name() + " " + s.lname.str();
    s.address = dice.digits(1, 9999) + " " + dice.name() + " Road";
    s.city = "Millbrook";
    s.state = "SC";
    s.zip = dice.digits(29001, 29099);
    s.phone = "803-555-0" + dice.digits(100, 199);
    // Needs the psid, which madeUpStudent must therefore set before it calls this.
    s.email = "family" + std::to_string(s.psid) + "@example.org";
    s.l_update = {2025, 8, 15};
    if (dice.oneIn(10)) {
        s.refrd = true;
        s.refrd_d = dice.day(2025);
        s.refpmr = "Teacher";
        s.refnam = s.teacher;
        s.comments[0] = "Reads well above grade level and asks for harder problems in math.";
    }
}

void addResults(Student& s, Dice& dice, int grade) {
    // One ability for the whole record keeps a student's scores within 15 points of it: 20 gives 5
    // to 35, while 92 gives 77 to 99 because of the cap.
    const int ability = dice.between(20, 92);
    const auto score = [&] { return dice.digits(ability - 15, std::min(ability + 15, 99)); };
    const auto gradeOf = [&](int yearsBack) {
        return std::to_string(std::max(grade - yearsBack, 1));
    };
    for (int i = 0; i < static_cast<int>(keptAptitudeSlots); ++i) {
        s.aptitude[i] = {dice.pick({"CogAT", "NGAT"}),
                         score(),
                         score(),
                         score(),
                         score(),
                         score(),
                         gradeOf(i),
                         dice.day(2025 - i)};
    }
    for (int i = 0; i < static_cast<int>(keptAchievementSlots); ++i) {
        // Two results share a year: slots 0 and 1 fall in 2025, slots 2 and 3 in 2024 and one
        // grade lower.
        s.achievement[i] = {dice.pick({"MAP", "iReady", "STAR", "Iowa"}), score(), score(),
                            gradeOf(i / 2), dice.day(2025 - i / 2)};
    }
    // Replaces what the loop put in slot 1, so it has to come after the loop.
    s.achievement[1] = {
        "SCReady", dice.digits(400, 700), dice.digits(400, 660), gradeOf(1), {2025, 5, 1}};
    s.pd_gr = dice.digits(2, 3) + "." + dice.digits(10, 99);
    s.pd_g = gradeOf(1);
    s.pd_gr_d = {2025, 6, 4};
    s.ptp = {dice.digits(5, 16), dice.digits(5, 16), "2", {2025, 3, 1}};
    for (ArtisticArea& area : s.arts) {
        if (dice.oneIn(12)) {
            area = {"Currently Serving", "In-School", dice.day(2025), "Teacher", dice.name(),
                    dice.day(2025),      "42",        "40",           "44",      dice.day(2025)};
        }
    }
}

} // namespace

Student madeUpStudent(int number) {
    Dice dice(number);
    Student student;
    // Like a real district's, the IDs do not follow the record order.
    student.psid = 100'000 + number * 7919LL % 1'000'003;
    // Neither multiplier shares a factor with its modulus, so no ID repeats among numbers below
    // the modulus. The LL matters: 104'729 times 100,000 is more than an int holds.
    student.stateid = 1'000'000'000 + number * 104'729LL % 10'000'019;
    const int grade = dice.between(2, 12);
    addIdentity(student, dice, grade);
    addResults(student, dice, grade);

    // Taking one from the day gives a real date only while madeUpToday is not the first of a
    // month.
    ProgramValues yesterday({madeUpToday.year(), madeUpToday.month(), madeUpToday.day() - 1});
    yesterday.aform = dice.between(2024, 2026);
    statchk(student, yesterday);
    return student;
}

void makeUpDistrict(const Path& folder, int students) {
    Store store(folder);
    store.saveDistrict({.dis_name = "Example District", .dis_num = "12-34", .aform = 2026});
    store.gtdata.replaceAll([&] {
        // Covers every number that addIdentity can draw, so no student has a school that the table
        // lacks.
        for (int number = 0; number < schoolCount; ++number) {
            store.schadd.append(madeUpSchool(number));
        }
        store.rebuildSchoolList();
        for (int number = 0; number < students; ++number) {
            store.gtdata.add(madeUpStudent(number));
        }
    });
}

} // namespace zarn
