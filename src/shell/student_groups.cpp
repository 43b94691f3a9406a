/*
 * Builds the titled groups of controls for editing a student, one function to a group. The small
 * helpers choose an entry's width or a pick list's table, the form makes the control for a member
 * of the student, and a grid places it before makeGroup wraps the result. The controls refer to
 * the members themselves, so the student passed in must stay in place for as long as the form uses
 * them.
 */
#include "shell/student_groups.h"

#include "records/code_tables.h"
#include "shell/field_grid.h"
#include "shell/student_browser.h"

#include <QBoxLayout>
#include <QLabel>

#include <algorithm>

namespace zarn {
namespace {

// The columns are the least that is in view; the layout gives an entry what room is left.
Entry* text(Form& form, FieldRef field, int columns) {
    return form.entry(field, {.columns = columns});
}

// A name, an address or the like, which is never cut on the screen.
Entry* whole(Form& form, FieldRef field) {
    return form.entry(field, {.showsWhole = true});
}

// A score, a grade or the like: as wide as its field, and at least three characters.
Entry* digits(Form& form, FieldRef field) {
    // A field 2 wide gets 3 columns, and one 5 wide gets 5.
    return form.entry(field, {.columns = std::max(field.width(), 3)});
}

// A code of a letter or two.
Entry* letters(Form& form, FieldRef field) {
    return form.entry(field, {.columns = 3});
}

PickList* list(Form& form, FieldRef field, std::string_view table) {
    return form.pickList(field, shippedItems(table));
}

QWidget* emboldened(QWidget* control) {
    // Starts from the control's own font, so that only the weight changes. The control is handed
    // back so that the call can wrap it where it is placed.
    QFont font = control->font();
    font.setBold(true);
    control->setFont(font);
    return control;
}

// The kept results and, last, the entry slot. `cellsOf` makes the controls after a test's name.
template <class Results, class CellsOf>
QWidget* resultTable(Form& form, const std::string& kind, Results& results, std::string_view tests,
                     CellsOf cellsOf) {
    auto* grid = new FieldGrid;
    for (std::size_t i = 0; i < results.size(); ++i) {
        std::vector<Captioned> cells{{"Name", list(form, results[i].name, tests)}};
        std::ranges::move(cellsOf(results[i]), std::back_inserter(cells));
        // The captions come from the first row alone and stand for the whole table, so cellsOf
        // must give the same cells in the same order for every result. The skip leaves the column
        // of row labels without a caption.
        if (i == 0) {
            addCaptions(grid->skip(), cells);
        }
        // The last element is the entry slot whatever the size: four results are labelled 1, 2, 3
        // and "Enter->", and a single one just "Enter->".
        const bool isEntrySlot = i + 1 == results.size();
        const std::string row = isEntrySlot ? "Enter->" : std::to_string(i + 1);
        grid->label(row, isEntrySlot ? Tone::Strong : Tone::Hint);
        // The kind and row, such as "Aptitude 2", go along with the cells because the captions
        // alone are the same in every row.
        addCells(*grid, kind + " " + row, cells);
    }
    return &grid->stretch(1);
}

std::vector<Captioned> taskCells(Form& form, TaskResult& task) {
    return {{"V", digits(form, task.verbal)},
            {"NV", digits(form, task.nonverbal)},
            {"Gr", digits(form, task.grade)},
            {"Date", form.entry(task.date)}};
}

} // namespace

QWidget* identityGroup(Form& form, Student& student, QLabel* age) {
    auto* grid = new FieldGrid;
    // The grid is eight columns wide, set by the four label and entry pairs of the last line. A
    // label in column 0 and a span of 7 fill it, as do the two IDs below with 1 + 3 columns each.
    // A changed span must keep these sums at 8.
    grid->field("Name (L,F)", emboldened(whole(form, student.lname)), 7).nextLine();
    grid->skip().cell("First Name", emboldened(whole(form, student.fname)), 7).nextLine();
    grid->field("PS ID", form.entry(student.psid), 3);
    grid->field("State ID", form.entry(student.stateid), 3).nextLine();
    // This line keeps to the columns of the flags below it, which leaves the screen room for whole
    // names and addresses: the age stands under the State ID's label, Gender's label takes two.
    grid->field("Birthdate", form.entry(student.dob), 2);
    // The caller makes this label. It is only placed here, and its text is not set.
    grid->field("Age", age);
    grid->field("Gender", 2, letters(form, student.gender)).nextLine();
    grid->field("EC", letters(form, student.ec));
    grid->field("Lunch", letters(form, student.lunch));
    grid->field("EPL", letters(form, student.lep));
    grid->field("IEP", letters(form, student.iep));
    return makeGroup("Student", grid);
}

QWidget* schoolGroup(Form& form, Student& student) {
    auto* grid = new FieldGrid;
    // Two label and entry pairs make four columns, so each field on the lines below spans the 3
    // beside its label.
    grid->field("Grade", digits(form, student.grade));
    grid->field("DU", form.entry(student.l_update)).nextLine();
    grid->field("School", whole(form, student.school), 3).nextLine();
    grid->field("BEDs", form.entry(student.sch_code), 3).nextLine();
    grid->field("HR Teacher", whole(form, student.teacher), 3);
    return makeGroup("School", &grid->stretch(2));
}

QWidget* contactGroup(Form& form, Student& student) {
    auto* grid = new FieldGrid;
    grid->field("Guardian(s)", whole(form, student.guardians), 5).nextLine();
    grid->field("Phone", text(form, student.phone, 13)).nextLine();
    grid->field("Email", text(form, student.email, 30), 5).nextLine();
    grid->field("Address", whole(form, student.address), 5).nextLine();
    // City, St and Zip make six columns, which is why the long fields above span 5.
    grid->field("City", whole(form, student.city));
    grid->field("St", form.entry(student.state));
    grid->field("Zip", text(form, student.zip, 9));
    return makeGroup("Contact", &grid->stretch(1));
}

QWidget* referralGroup(Form& form, Student& student) {
    auto* grid = new FieldGrid;
    grid->field("Referred", form.logical(student.refrd));
    grid->cell("Referred By", list(form, student.refpmr, shipped::refdby), 2);
    Entry* date = form.entry(student.refrd_d);
    grid->field("Date", date);
    // The caption is just "Date", as in other groups, so the control gets a name that tells it
    // apart. It is set after the entry is placed, so that it is the name that stands.
    date->setAccessibleName("Referred Date");
    grid->field("Name", text(form, student.refnam, 24)).nextLine();
    grid->field("Flag", form.logical(student.flag));
    grid->field("WildCard", form.entry(student.gtflag, {.columns = 4}));
    // Column 7 holds the Name entry: the first pair takes columns 0 and 1, Referred By 2 and 3,
    // Date 4 and 5, and Name 6 and 7. The spare width goes there.
    return makeGroup("Referral and Flags", &grid->stretch(7));
}

QWidget* aptitudeGroup(Form& form, Student& student, bool showsColumnG) {
    const auto cellsOf = [&](AptitudeResult& result) {
        std::vector<Captioned> cells{{"C/T", digits(form, result.composite)},
                                     {"V", digits(form, result.verbal)},
                                     {"NV", digits(form, result.nonverbal)},
                                     {"Q", digits(form, result.quantitative)}};
        // The choice holds for the whole table, so each row has G or none has, and the captions
        // taken from the first row still fit.
        if (showsColumnG) {
            cells.push_back({"G", digits(form, result.other)});
        }
        cells.push_back({"Gr", digits(form, result.grade)});
        cells.push_back({"Date", form.entry(result.date)});
        return cells;
    };
    return makeGroup("Aptitude (Dimension A)",
                     resultTable(form, "Aptitude", student.aptitude, shipped::daassess, cellsOf));
}

QWidget* achievementGroup(Form& form, Student& student) {
    const auto cellsOf = [&](AchievementResult& result) {
        return std::vector<Captioned>{{"R/E", digits(form, result.reading)},
                                      {"M", digits(form, result.math)},
                                      {"Gr", digits(form, result.grade)},
                                      {"Date", form.entry(result.date)}};
    };
    return makeGroup(
        "Achievement (Dimension B)",
        resultTable(form, "Achievement", student.achievement, shipped::dbassess, cellsOf));
}

QWidget* performanceGroup(Form& form, Student& student) {
    const std::vector<Captioned> average{{"GPA", form.entry(student.pd_gr, {.columns = 4})},
                                         {"Gr", digits(form, student.pd_g)},
                                         {"Date", form.entry(student.pd_gr_d)}};
    auto* grade = new FieldGrid;
    addCaptions(grade->skip(), average);
    addCells(grade->label("Grade"), "Grade", average);

    // Both tasks get their cells from taskCells, so the captions of the primary row serve the
    // intermediate one too. They skip two columns, one for "Performance Task" and one for "Pri" or
    // "Int".
    const std::vector<Captioned> primary = taskCells(form, student.ptp);
    auto* tasks = new FieldGrid;
    addCaptions(tasks->skip(2), primary);
    addCells(tasks->label("Performance Task").label("Pri"), "Pri", primary);
    // The skip keeps "Int" in the column under "Pri", since "Performance Task" is written only
    // once.
    addCells(tasks->skip().label("Int"), "Int", taskCells(form, student.pti));

    auto* both = new QWidget;
    auto* layout = new QHBoxLayout(both);
    layout->setContentsMargins(0, 0, 0, 0);
    // The grade grid has one row under its captions and the task grid two. Aligned to the top, its
    // captions stay level with those of the tasks instead of being centred. The stretch between
    // the grids takes the spare width and keeps the tasks at the right.
    layout->addWidget(grade, 0, Qt::AlignTop);
    layout->addStretch();
    layout->addWidget(tasks);
    return makeGroup("Performance (Dimension C)", both);
}

QWidget* academicGroup(Form& form, Student& student) {
    auto* grid = new FieldGrid;
    grid->field("Status", emboldened(list(form, student.gtstatus, shipped::gtstatus)));
    grid->field("Apt Att", form.entry(student.apt_att, {.showsZero = true}));
    grid->field("Date", form.entry(student.zarn_date));
    grid->field("Form A", form.entry(student.aform)).nextLine();
    grid->field("Serving this year", list(form, student.gtserve, shipped::gtserve));
    // The span of 5 fills columns 3 to 7, which ends this line level with the four pairs above it.
    grid->field("Review Team", form.entry(student.reviewteam), 5).nextLine();
    grid->field("Strength", list(form, student.gtmodel, shipped::gtmodel));
    grid->field("Profile Comments", form.logical(student.cm));
    return makeGroup("-- G&T Academic --", &grid->stretch(1));
}

QWidget* artisticGroup(Form& form, Student& student,
                       const std::function<void(const ArtisticScreen&)>& showInfo,
                       const Form::Action& printProfile) {
    auto* grid = new FieldGrid;
    for (const ArtisticScreen& screen : {artdance, artdrama, artmusic, artvisualart}) {
        // This must be a reference: the lists below edit the student's own area, and a copy would
        // be gone after this pass of the loop.
        ArtisticArea& area = student.arts[screen.art];
        const std::string name(screen.area);
        grid->field(name, list(form, area.status, shipped::gtastatus));
        grid->field(name + " Model", list(form, area.model, shipped::gtamodel));
        // bind_front stores copies of the callback and of the screen, so the button can still be
        // pressed after the loop and this function have ended.
        grid->cell(name + " Info", form.looseButton("Info", std::bind_front(showInfo, screen)));
        grid->nextLine();
    }
    // Four columns are skipped, two labels and two lists, so the button stands under the Info
    // buttons in column 4.
    grid->skip(4).cell("Artistic Profile", form.looseButton("Artistic Profile", printProfile));
    // Columns 1 and 3 hold the status and model lists, which share the spare width.
    return makeGroup("-- G&T Artistic --", &grid->stretch(1).stretch(3));
}

} // namespace zarn
