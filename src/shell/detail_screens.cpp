/*
 * Runs four modal forms on the student that a browser holds: a deletion question, qualification
 * data, profile comments and one artistic area. The last three bind their entries to the fields of
 * that very student, so there is no copy to write back. They share one way of reading and judging
 * typed text, and hand the form a callback to the browser's keep. All of this must be in place
 * before run, which holds the function until the form closes; the callbacks refer to locals and
 * arguments that live that long.
 */
#include "shell/detail_screens.h"

#include "core/code_page.h"
#include "records/code_tables.h"
#include "shell/field_grid.h"
#include "shell/student_checks.h"
#include "status/tidying.h"
#include "ui/form.h"

#include <QLabel>
#include <QTimer>

namespace zarn {
namespace {

// What is typed into the student's fields is read as every road reads it into them, and judged by
// the rules that Student Data asks.
void readAsTheStudentsFields(Form& form, Context& context, Student& student) {
    // The form keeps this function after the helper has returned, so it captures pointers to the
    // caller's context and student. It passes the whole student along with the field, and looks up
    // today's date at each reading.
    form.readWith([context = &context, student = &student](
                      const FieldRef& field, std::string_view typed, std::string_view label) {
        return readTyped(*student, field, typed, label, {context->store, context->values.today});
    });
    form.judgeWith([context = &context, student = &student](
                       const FieldRef& field, const Value& value, std::string_view label) {
        return objectionToValue(*student, field, value, label,
                                {context->store, context->values.today});
    });
}

using CaptionedFields = std::vector<std::pair<std::string, FieldRef>>;

void addFact(Form& form, std::string_view label, std::string_view text) {
    form.body().row(label, makeLabel(text, Tone::Strong));
}

// The first caption names the dimension, and stands above the name of the test.
void addDimension(Form& form, const CaptionedFields& fields) {
    auto* grid = new FieldGrid;
    std::vector<Captioned> cells;
    for (const auto& [caption, field] : fields) {
        // The scores are all as wide as their longest caption, so that the rows line up.
        const int columns = field.width() <= 4 ? 7 : 0;
        // A score field of up to 4 characters gets 7 columns, the length of "NonVerb". Wider
        // fields pass 0 and are not given a width here.
        cells.push_back({caption, form.entry(field, {.columns = columns})});
    }
    addCaptions(*grid, cells);
    // The first caption goes in twice: among the captions above, and here as the name of the row
    // of cells.
    addCells(*grid, cells.front().caption, cells);
    grid->stretch(static_cast<int>(cells.size()));
    form.body().gap();
    form.body().add(grid);
}

// The three dimensions are asked separately, so a student may show several blocks or none. The
// order of the pairs is the order on the screen, and the name of the test must come first because
// its caption names the block.
void addQualifyingResults(Form& form, Student& s) {
    if (s.qualifiedBy('A')) {
        addDimension(form, {{"Dimension A", s.daname},
                            {"Date", s.dad},
                            {"Total", s.datot},
                            {"Verbal", s.dav},
                            {"NonVerb", s.danv},
                            {"Quant", s.daq},
                            {"Grade", s.dag}});
    }
    if (s.qualifiedBy('B')) {
        addDimension(form, {{"Dimension B", s.dbname},
                            {"Date", s.dbd},
                            {"Read", s.dber},
                            {"Math", s.dbm},
                            {"Grade", s.dbg}});
    }
    if (s.qualifiedBy('C')) {
        addDimension(form, {{"Dimension C", s.dcname},
                            {"Date", s.dcd},
                            {"Verbal", s.dcv},
                            {"NonVerb", s.dcnv},
                            {"Grade", s.dcg},
                            {"GPA", s.dcgpa}});
    }
    // This depends on the status alone, so the note can appear with or without dimension blocks.
    if (s.gtstatus.beginsWith("GT-PC")) {
        form.body().gap();
        form.body().note("Student Qualified under Previous Regulations");
    }
}

} // namespace

// Deletes nothing itself. It only returns the answer, and the caller must act on it.
bool okdelete(Context& context) {
    Form form(context, "Student Deletion Confirmation");
    form.body().heading("Caution");
    form.body().note("This will DELETE this Student and Associated Data", Tone::Warning);
    // Enter keeps, as Esc does: one Enter too many, or an Esc taken for Enter, must not delete.
    form.closeButton("No - Keep Student", {.hotKey = 'N', .enter = true});
    form.button("Yes - Delete Student", [&] { form.finish(); }, {.hotKey = 'Y'});
    return form.run();
}

void qual800(Context& context, StudentBrowser& browser) {
    // The tidying goes through the browser before any field is bound, so the form opens on the
    // tidied values.
    browser.change(tidyServingCode);
    Student& student = browser.student();

    Form form(context, "Student Qualification Data");
    addFact(form, "Student Name", student.listName());
    addFact(form, "Grade", student.grade);
    addFact(form, "Status", student.gtstatus);
    // Only a gifted student gets the row with the qualifying date.
    if (student.isGifted()) {
        addFact(form, "Date Qualified", student.zarn_date.text());
    }
    addQualifyingResults(form, student);
    // The screen is mostly only read, and a bare R must not type over the name of a test.
    form.leaveFieldsFor(*form.closeButton("Return", {.hotKey = 'R', .enter = true}));
    form.keepWith([&] { browser.keep(); });
    readAsTheStudentsFields(form, context, student);
    form.run();
}

void procommt(Context& context, StudentBrowser& browser) {
    Student& student = browser.student();
    Form form(context, "Profile Comments");
    addFact(form, "Name", upper(student.fname.str() + " " + student.lname.str()));
    addFact(form, "Student ID", std::to_string(student.psid));

    auto* lines = new FieldGrid;
    // The number of entries follows the size of the comments array, and the captions count from 1.
    for (std::size_t i = 0; i < student.comments.size(); ++i) {
        Entry* line = form.entry(student.comments[i], {.columns = 100});
        lines->cell("Comment " + std::to_string(i + 1), line).nextLine();
        // The zero delay puts this off until the event loop runs, after the entry has been
        // selected. Passing the entry as context drops the call if the entry is destroyed first.
        if (i == 0) {
            // A form opens with its first entry selected, and typing must not wipe out a comment.
            QTimer::singleShot(0, line, [line] { line->end(false); });
        }
    }
    form.body().gap();
    form.body().add(makeGroup("Profile Comments", lines));
    form.closeButton("Edit Screen (Back)", {.enter = true});
    form.keepWith([&] { browser.keep(); });
    readAsTheStudentsFields(form, context, student);
    form.run();
}

void showArtisticScreen(Context& context, StudentBrowser& browser, const ArtisticScreen& screen) {
    // A reference into the browser's student, so edits go to this one area and leave the others
    // alone.
    ArtisticArea& area = browser.student().arts[screen.art];
    Form form(context, "Artistic " + std::string(screen.area) + " Data");
    Panel& body = form.body();
    body.heading(browser.student().listName());
    body.row("Referred Date:", form.entry(area.referred));
    body.row("Referred By:", form.pickList(area.referredBy, shippedItems(shipped::refdby)));
    body.row("Name:", form.entry(area.referrer));
    body.gap();
    body.row("Screened Date:", form.entry(area.screened));
    body.row("Certified Arts Teacher:", form.entry(area.certifiedTeacher, {.columns = 30}));
    body.row("Community Arts Teacher:", form.entry(area.communityTeacher, {.columns = 30}));
    body.row("Administrator:", form.entry(area.administrator, {.columns = 30}));
    body.gap();
    body.row("Eligible Date:", form.entry(area.eligible));
    form.closeButton("Close", {.hotKey = 'C', .enter = true});
    form.keepWith([&] { browser.keep(); });
    // Reading and judging get the whole student, although the entries are bound only to this area.
    readAsTheStudentsFields(form, context, browser.student());
    form.run();
}

} // namespace zarn
