/*
 * Shows three grids over the store: the log of imports, the students with their fields open to
 * editing, and the deleted students with marks to clear. Each takes its record IDs before the grid
 * opens and finds a row's record by its place in that list, so a row stands for the same record as
 * long as the grid is open. An edit is judged and stored cell by cell, while cleared marks only
 * gather in a set that is acted on after the grid closes.
 */
#include "maintenance/grids.h"

#include "core/text.h"
#include "maintenance/record_tools.h"
#include "shell/student_checks.h"
#include "ui/entry.h"
#include "ui/frame.h"
#include "ui/grid.h"
#include "ui/wait_window.h"

#include <algorithm>
#include <set>

namespace zarn {
namespace {

GridColumn columnOf(const Column& field) {
    constexpr int dateWidth = 10;
    constexpr int widest = 24;
    // Bounds the column and not the value: a text field of width 40 gets a column of 24, one of
    // width 8 keeps 8, and the cell's text is handed over whole either way.
    return {field.name, field.type == FieldType::Date ? dateWidth : std::min(field.width, widest)};
}

Row textsOf(const Student& student) {
    Row texts;
    // Goes through the fields in the order in which the grid's columns are made, so that each text
    // stands under its own heading.
    for (const StudentField& field : studentFields()) {
        texts.push_back(toText(field.get(student)));
    }
    return texts;
}

// The cells must keep the order of the eight headings in `RecStud`. The two names are padded to 19
// and 17, two less than the widths of their columns.
Row recoveryRow(const Student& student) {
    return {student.del_d.text(),
            std::to_string(student.psid),
            std::to_string(student.stateid),
            padded(student.listName(), 19),
            padded(student.school, 17),
            student.grade.str(),
            student.gtstatus.str(),
            toText(student.flag)};
}

} // namespace

void viewImportDates(Context& context) {
    const Table<LoggedImport>& log = context.store.testadd;
    const std::vector<RecordId> ids = log.ids();
    const auto row = [&](std::size_t place) {
        const LoggedImport logged = log.fetch(ids[place]);
        return Row{logged.testname.str(), logged.admindate.text(), logged.zarndate.text(),
                   logged.importdate.text(), logged.howmatched.str()};
    };
    showGrid(context, {.title = "View Import Dates - Press ESC or Ctrl+W to exit",
                       .columns = {{"   Import       ", 26},
                                   {"Admin Date", 11},
                                   {"G&T Qualify Date", 11},
                                   {"Date Imported", 11},
                                   {"Match On", 10}},
                       .rowCount = ids.size(),
                       .row = row});
}

void ViewData(Context& context) {
    StudentTable& gtdata = context.store.gtdata;
    // The order is fixed here, so a student whose name is edited keeps his row until the grid is
    // opened again.
    const std::vector<RecordId> ids = gtdata.ids({.order = Order::names});
    Grid grid{.title = "View Data - Use Extreme Caution - Press ESC or Ctrl+W to exit",
              .rowCount = ids.size(),
              .row = [&](std::size_t row) { return textsOf(gtdata.fetch(ids[row])); }};
    std::ranges::transform(studentFields(), std::back_inserter(grid.columns), columnOf);
    // Each value is read and judged as Student Data reads and judges it, before anything is stored.
    // A refusal names the field by its heading.
    grid.edit = [&](std::size_t row, std::size_t column, std::string_view typed) {
        const StudentField& field = studentFields()[column];
        const Surroundings around{context.store, context.values.today};
        // Fetched anew for each edit, so that it holds what earlier edits of the row stored. The
        // new value is tried on this copy, and `before` keeps the record as it was for the
        // comparison.
        Student student = gtdata.fetch(ids[row]);
        Student before = student;
        const FieldRef bound = field.in(student);
        const std::string heading(trimmed(columnOf(field).heading));
        const TypedReading read = readTyped(student, bound, typed, heading, around).value();
        const Value value = toValue(read.text, field.type);
        // Three checks follow one another, each made only if those before it found nothing:
        // whether the text can be read, whether the value suits the field, and whether the record
        // as a whole may change so. The last needs the value already set in the copy.
        std::string why = read.refusal;
        if (why.empty()) {
            why = objectionToValue(student, bound, value, heading, around);
        }
        if (why.empty()) {
            bound.set(value);
            // Every column is in view here, so column G's scores count as well.
            why = objectionToChange(before, student, true);
        }
        if (!why.empty()) {
            throw Failure(why, ""); // the line of Student Data, whose field keeps what it held
        }
        // Reached only when no check objected. Just the one field goes into the stored record, and
        // the copy is dropped.
        gtdata.change(ids[row], [&](Student& stored) { field.set(stored, value); });
    };
    showGrid(context, grid);
}

void RecStud(Context& context) {
    Store& store = context.store;
    const std::vector<RecordId> ids =
        store.gtdata.ids({.order = Order::names, .deleted = Deleted::Only});
    // The records whose mark was taken off, kept by ID and not by row. It starts empty, so every
    // student is shown as marked, that is, as still deleted.
    std::set<RecordId> cleared;
    Grid grid{.title = "Uncheck Black Box to Recover Student then Press Ctrl+W or Esc",
              .columns = {{"Deleted", 11},
                          {"PowerSchool ID ", 13},
                          {" State ID ", 11},
                          {"Student Name", 21},
                          {"School Name", 19},
                          {"Gr", 3},
                          {"GT Status", 14},
                          {"F", 2}},
              .rowCount = ids.size(),
              .row = [&](std::size_t row) { return recoveryRow(store.gtdata.fetch(ids[row])); },
              .isMarked = [&](std::size_t row) { return !cleared.contains(ids[row]); }};
    grid.setMarked = [&](std::size_t row, bool marked) {
        if (marked) {
            // Marking a row again takes back its recovery, since nothing has been stored yet.
            cleared.erase(ids[row]);
        } else {
            cleared.insert(ids[row]);
        }
    };
    showGrid(context, grid);
    const std::vector<std::string> keptDeleted = pleaseWait(context, [&] {
        return recoverStudents(store, {cleared.begin(), cleared.end()});
    });
    if (!keptDeleted.empty()) {
        std::string line = keptDeleted.front();
        // Where three students stay deleted, the line for the first is given in full and the other
        // two are only counted.
        if (keptDeleted.size() > 1) {
            line += " " + counted(keptDeleted.size() - 1, "other student") +
                    " stayed deleted "
                    "for the same reason.";
        }
        context.frame.say(line);
    }
}

} // namespace zarn
