// A student is a value: the rules take one and change it, and know nothing of where it is kept.
// Members bear the names of the table's fields. Those of the repeated groups (result slots,
// tasks, artistic areas) are named in student_fields.cpp, the one list of all 211.
#pragma once

#include "core/date.h"
#include "core/number.h"
#include "core/text.h"

#include <array>

namespace zarn {

/// A record's place in its table; it tells the record order and is 0 until the record is stored.
using RecordId = std::int64_t;

using PowerSchoolId = Number<12>; ///< 0 means none
using StateId = Number<10>;       ///< 0 means none
using TestName = Text<15>;
using Grade = Text<2>;      ///< "-1" pre-kindergarten, "0" kindergarten, "1" to "12"
using Percentile = Text<2>; ///< an aptitude score
using Score = Text<4>;      ///< an achievement percentile, or the state test's scale score

/// The two IDs on which a file's rows find their students.
enum class Key { StateId, PowerSchoolId };

/// Grades are always compared by this value: "05" is 5, and "K" or a blank is 0.
inline int gradeValue(const Grade& grade) {
    return static_cast<int>(wholeNumber(grade));
}

/// As a reader says it: "PK", "K", "1" to "12". A blank grade stays blank.
inline std::string gradeName(const Grade& grade) {
    return grade == "-1" ? "PK" : (grade == "0" ? "K" : grade.str());
}

/// An aptitude slot, `da01n` ... `da01d` and so on. It is empty when its name begins with a blank.
struct AptitudeResult {
    TestName name;
    Percentile composite;
    Percentile verbal;
    Percentile nonverbal;
    Percentile quantitative;
    Percentile other; ///< the "G" column, a second total that is never judged
    Grade grade;      ///< when tested
    Date date;

    bool operator==(const AptitudeResult&) const = default;
};

/// An achievement slot, `db01n` ... `db01d` and so on.
struct AchievementResult {
    TestName name;
    Score reading;
    Score math;
    Grade grade; ///< when tested
    Date date;

    /// The state's own test is scored in scale scores; every other in percentiles.
    bool isStateTest() const { return name.beginsWith("SC"); }

    bool operator==(const AchievementResult&) const = default;
};

/// The state's performance task at one level, `ptp_v` ... `ptp_d` or `pti_v` ... `pti_d`.
struct TaskResult {
    Text<3> verbal;
    Text<3> nonverbal;
    Grade grade;
    Date date;

    bool operator==(const TaskResult&) const = default;
};

/// One artistic area; the comments name the fields of dance.
struct ArtisticArea {
    Text<21> status;           ///< `artdanstat`
    Text<20> model;            ///< `artdanmodl`
    Date referred;             ///< `artrfdan`
    Text<13> referredBy;       ///< `artdanrfby`: "Teacher", "Parent", ...
    Text<30> referrer;         ///< `artdanname`
    Date screened;             ///< `artscdan`
    Text<20> certifiedTeacher; ///< `artdanscr1`, the first of the three screening results
    Text<20> communityTeacher; ///< `artdanscr2`
    Text<20> administrator;    ///< `artdanscr3`
    Date eligible;             ///< `artnedan`

    bool operator==(const ArtisticArea&) const = default;
};

/// The places of the areas in Student::arts.
enum Art : std::size_t { Dance, Drama, Music, VisualArts };
inline constexpr std::array allArts{Dance, Drama, Music, VisualArts};
inline constexpr std::array artNames{"Dance", "Drama", "Music", "Visual Arts"};

/// Results are kept in the first slots of their kind. The last slot is the entry slot: a new
/// result is written there, and the next evaluation files it and leaves the slot empty.
inline constexpr std::size_t keptAptitudeSlots = 4;
inline constexpr std::size_t keptAchievementSlots = 8;

struct Student {
    RecordId id = 0;
    bool deleted = false; ///< hidden from all but backups and recovery, until End of Year

    // Identity and demographics
    PowerSchoolId psid;
    StateId stateid;
    Text<30> lname;
    Text<25> fname; ///< first name and middle initial
    Grade grade;
    Text<9> sch_code; ///< district number, "-", three-digit school number
    Text<25> school;  ///< the school's name, which ReIndex copies from the school list
    Text<30> teacher;
    Date dob;
    Text<1> gender;
    Text<2> ec; ///< ethnicity code
    Text<2> lunch;
    Text<3> lep;
    Text<3> iep;
    Text<35> guardians;
    Text<50> address;
    Text<30> city;
    Text<10> zip;
    Text<20> phone;
    Text<80> email;
    Text<2> state;
    Text<4> nschcode; ///< next year's school number

    // Academic referral
    bool refrd = false;
    Date refrd_d;
    Text<13> refpmr; ///< referred by: "Teacher", "Parent", ...
    Text<30> refnam; ///< the referrer's name

    // Results: dimension A, dimension B, and the three sources of dimension C
    std::array<AptitudeResult, keptAptitudeSlots + 1> aptitude;
    std::array<AchievementResult, keptAchievementSlots + 1> achievement;
    Text<4> pd_gr; ///< grade point average, "9.99"
    Grade pd_g;
    Date pd_gr_d;
    TaskResult ptp; ///< primary task, grades 2 and 3
    TaskResult pti; ///< intermediate task, grades 4 and 5

    // Dimension summaries: copies of the results that qualified a gifted student
    TestName daname;
    Percentile datot;
    Percentile dav;
    Percentile danv;
    Percentile daq;
    Grade dag;
    Date dad;
    TestName dbname;
    Score dber;
    Score dbm;
    Grade dbg;
    Date dbd;
    Score dbe;       ///< only carried, from the Brannock status file
    TestName dcname; ///< "GPA", "PTA Pri" or "PTA Int"
    Text<3> dcv;
    Text<3> dcnv;
    Text<4> dcgpa;
    Grade dcg;
    Date dcd;

    // Academic status
    Text<15> gtstatus;
    Text<15> gtserve;  ///< serving code
    Text<25> gtmodel;  ///< strength; only the first character is the code
    Date zarn_date;    ///< gifted: the date services begin; others: the last evaluation
    Number<4> aform;   ///< the Form A year of identification; 0 while not gifted
    Number<2> apt_att; ///< aptitude attempts
    Text<1> duprec;    ///< the one dimension met by a student who is not gifted
    Text<1> ngt;       ///< "S": not gifted, but a state-test result meets its cut
    Text<23> reviewteam;

    // Artistic status
    std::array<ArtisticArea, allArts.size()> arts;
    Text<21> artstatus; ///< only carried, into the Varnholm export

    // Flags, comments and audit
    bool flag = false;   ///< the user's own mark
    Text<2> gtflag;      ///< WildCard code, which the district defines
    bool check1 = false; ///< scratch mark of the roster imports
    bool cm = false;     ///< whether there are profile comments
    std::array<Text<100>, 5> comments;
    Date l_update;                                      ///< date of last update
    Date del_d;                                         ///< deletion date
    std::array<Number<2>, keptAchievementSlots + 1> sq; ///< the achievement slots' priority keys

    bool isGifted() const { return gtstatus.beginsWith("GT"); }

    /// Whether the status names dimension 'A', 'B' or 'C' as one that qualified the student.
    bool qualifiedBy(char dimension) const {
        const bool ab = gtstatus.beginsWith("GT-AB");
        const bool ac = gtstatus.beginsWith("GT-AC");
        const bool bc = gtstatus.beginsWith("GT-BC");
        return dimension == 'A' ? ab || ac || gtstatus.beginsWith("GT-96")
                                : bc || (dimension == 'B' ? ab : ac);
    }

    /// "Last, First", as lists show it.
    std::string listName() const {
        return std::string(trimmed(lname)).append(", ").append(trimmed(fname));
    }

    void markDeleted(Date today) {
        del_d = today;
        deleted = true;
    }

    bool operator==(const Student&) const = default;
};

} // namespace zarn
