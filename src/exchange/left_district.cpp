/*
 * Moves students whose records are older than a cut-off date to Left District, or marks them as
 * moved if they are gifted and served. The prompt counts what the date would do, counts again
 * whenever the date changes, and writes only after a yes. Count and move judge a student by the
 * same rule, and the texts are built from the count alone. The caller gets back a sentence on the
 * outcome, or an empty text if the user declined or nobody was taken.
 */
#include "exchange/left_district.h"

#include "ui/prompts.h"
#include "ui/qt_text.h"
#include "ui/wait_window.h"

#include <QLabel>

namespace zarn {
namespace {

enum class Fate { Stays, Moves, Marked };

// A record updated on the cut-off date itself stays; only an earlier one is taken. With a cut-off
// of 08/15, one of 08/15 stays and one of 08/14 goes. Of those taken, a gifted student is marked
// unless his service begins with "No", in which case he moves like the rest. "Yes-Moved" doesn't
// begin with "No", so a later run marks him again and doesn't move him.
Fate fateOf(const Student& student, Date cutOff) {
    if (student.l_update >= cutOff) {
        return Fate::Stays;
    }
    return student.isGifted() && !student.gtserve.beginsWith("No") ? Fate::Marked : Fate::Moves;
}

// "150 of the 300 students were", or of a district of one, "The one student was".
std::string ofThe(std::size_t some, std::size_t all) {
    // For a district of one, `some` must be 1 as well; the caller has already dealt with nobody
    // being taken. With 1 of 300 the text is "1 of the 300 students was".
    if (all == 1) {
        return "The one student was";
    }
    return std::to_string(some) + " of the " + std::to_string(all) + " students " +
           (some == 1 ? "was" : "were");
}

// Expects at least one student taken. Three moving and none marked give "all 3 will move to Left
// District."; four moving and two marked give both numbers in one sentence.
std::string whatBecomesOf(const MoveCount& count) {
    const std::size_t taken = count.moving + count.marked;
    if (count.marked == 0) {
        return taken == 1 ? "they will move to Left District."
                          : "all " + std::to_string(taken) + " will move to Left District.";
    }
    if (count.moving == 0) {
        return (taken == 1 ? std::string("they are") : "all " + std::to_string(taken) + " are") +
               " gifted and served, and will be marked Yes-Moved at their schools.";
    }
    return std::to_string(count.moving) + " will move to Left District, and " +
           std::to_string(count.marked) + " gifted will be marked Yes-Moved.";
}

// What the cut-off would do, in one line. A roster's students were stamped with its date of data,
// so before that date stand the students whom it did not name.
std::string countLine(const MoveCount& count, Date cutOff, Date rosterDate,
                      std::string_view roster) {
    // The order of these checks matters: the missing date comes first because later texts print
    // it, and the empty district comes before `taken == 0`, which would otherwise speak of "All 0
    // students".
    if (cutOff.empty()) {
        return "Without a date, the move touches nobody.";
    }
    if (count.students == 0) {
        return "No student is at a school of the district: the move will touch nobody.";
    }
    // The roster is named only while the date is still the one it came with. Once the user changes
    // the date, the line speaks of the last update instead, since the cut-off no longer separates
    // those in the roster from the others.
    const bool isRosters = !roster.empty() && cutOff == rosterDate;
    const std::size_t taken = count.moving + count.marked;
    if (taken == 0) {
        const std::string all = count.students == 1
                                    ? std::string("The one student was")
                                    : "All " + std::to_string(count.students) + " students were";
        return isRosters ? all + " in " + std::string(roster) + ": the move will touch nobody."
                         : "No student was last updated before " + cutOff.text() +
                               ": the move will touch nobody.";
    }
    const std::string who =
        isRosters ? "not in " + std::string(roster) : "last updated before " + cutOff.text();
    return ofThe(taken, count.students) + " " + who + ": " + whatBecomesOf(count);
}

// Where nobody was taken, the question has said so already.
std::string outcomeOf(const MoveCount& count) {
    std::string outcome;
    if (count.moving > 0) {
        outcome = counted(count.moving, "student") + (count.moving == 1 ? " was" : " were") +
                  " moved to Left District";
    }
    if (count.marked > 0) {
        outcome += (outcome.empty() ? "" : ", and ") + counted(count.marked, "gifted student") +
                   (count.marked == 1 ? " was" : " were") + " marked Yes-Moved";
    }
    return outcome.empty() ? outcome : outcome + ".";
}

} // namespace

void moveToLeftDistrict(Store& store, Date cutOff) {
    store.gtdata.changeAll([&](Student& student) {
        switch (fateOf(student, cutOff)) {
        case Fate::Stays:
            break;
        case Fate::Marked:
            // The school is left alone: this text is the only thing that changes for a marked
            // student.
            student.gtserve = "Yes-Moved";
            break;
        case Fate::Moves:
            placeInLeftDistrict(student);
            break;
        }
    });
}

MoveCount countMoveToLeftDistrict(const Store& store, Date cutOff) {
    const Student s;
    MoveCount count;
    // The visitor sees only the fields named here. If `fateOf` comes to depend on another one, it
    // must be added, or the count will judge by a blank value.
    store.gtdata.forEach({.fields = fieldsOf(s, s.sch_code, s.gtstatus, s.gtserve, s.l_update)},
                         [&](const Student& student) {
                             // Those already in Left District are left out of the total too, so
                             // "150 of the 300" speaks only of students at the district's schools.
                             if (student.sch_code == leftDistrictCode) {
                                 return;
                             }
                             ++count.students;
                             switch (fateOf(student, cutOff)) {
                             case Fate::Stays:
                                 break;
                             case Fate::Marked:
                                 ++count.marked;
                                 break;
                             case Fate::Moves:
                                 ++count.moving;
                                 break;
                             }
                         });
    return count;
}

std::string offerMoveToLeftDistrict(Context& context, Date cutOff, std::string_view answer,
                                    std::string_view roster) {
    // Kept apart because the entry below changes `cutOff` itself, and the line needs the first
    // date to tell whether it is still the roster's.
    const Date preset = cutOff;
    Prompt prompt(context, "Move Students to Left District");
    Panel& body = prompt.body();
    body.note("All Student Records before this Date will be Moved to Left District", Tone::Strong);
    body.note("Any Gifted Student Record will be marked Moved and left at current school");
    body.gap();
    // A later cut-off would move the students of the roster just imported too.
    const auto objection =
        refusingCutOffAfter(context.values.today, "move every student to Left District");
    body.row("Date", prompt.entry(cutOff, {.objection = objection}));
    MoveCount count =
        pleaseWait(context, [&] { return countMoveToLeftDistrict(context.store, cutOff); });
    QLabel* said = body.note(countLine(count, cutOff, preset, roster), Tone::Strong);
    // The line follows the date as it is changed, so that the answer is given to what it says.
    prompt.keepWith([&] {
        count = countMoveToLeftDistrict(context.store, cutOff);
        said->setText(toQt(countLine(count, cutOff, preset, roster)));
    });
    // Any answer but yes returns an empty text before anything is written.
    if (!prompt.askYes("Continue ", answer)) {
        return {};
    }
    pleaseWait(context, [&] { moveToLeftDistrict(context.store, cutOff); });
    // Reports the count taken before the move, the one the user agreed to. A new count would pass
    // over those who are now in Left District.
    return outcomeOf(count);
}

} // namespace zarn
