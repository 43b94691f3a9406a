/*
 * Describes the two Form A rosters as `StudentList` values and runs both through one selection
 * screen. The academic roster selects by the stamped Form A year, the artistic one by the date of
 * eligibility in an area. Nothing here stamps a record, so a student whom `stampFormAYear` has yet
 * to reach is missing from the academic roster.
 */
#include "forma/rosters.h"

#include "forma/newly_identified.h"
#include "reports/layouts.h"
#include "reports/output.h"
#include "reports/selection_screen.h"

namespace zarn {
namespace {

// Both workbooks begin with what a letter home needs.
StudentFields afterAddress(const StudentFields& more) {
    // This blank student only serves to name fields through its members; no stored record is read
    // here.
    const Student s;
    StudentFields columns =
        fieldsOf(s, s.sch_code, s.school, s.psid, s.stateid, s.lname, s.fname, s.address, s.city,
                 s.state, s.zip, s.guardians, s.grade, s.phone, s.teacher, s.dob);
    columns.insert(columns.end(), more.begin(), more.end());
    return columns;
}

// The title, the selection test and the printed selection line all rest on the same `year`, so the
// heading states what was really selected.
StudentList academicRoster(Number<4> year) {
    const Student s;
    return {
        .title = "Form A Newly Identified Academic Roster",
        .selection = {"Form A Year " + std::to_string(year)},
        .listed = newlyIdentified(year),
        .layout = fagzarn(),
        .workbook = {.outname = "FormAAcademic",
                     .columns = afterAddress(
                         fieldsOf(s, s.gender, s.ec, s.lunch, s.lep, s.iep, s.gtstatus, s.gtserve,
                                  s.daname, s.datot, s.dav, s.danv, s.daq, s.dag, s.dbname, s.dber,
                                  s.dbm, s.dbg, s.dcname, s.dcv, s.dcnv, s.dcgpa, s.dcg, s.aform))},
    };
}

StudentList artisticRoster(Number<4> year) {
    const Student s;
    // The same test goes to the selection and to the layout, so both work from one idea of newly
    // eligible. For the year 2024 it accepts dates from 07/01/2023 to 06/30/2024, the span that
    // the selection line prints.
    return {
        .title = "Form A Newly Identified Artistic Roster",
        .selection = {"Form A Year " + std::to_string(year),
                      "Found eligible " + periodText(schoolYear(year))},
        .listed = inAnyArea(newlyEligible(year)),
        .layout = fagart(newlyEligible(year)),
        .profileForm = profileart,
        .workbook = {.outname = "FormAArtistic",
                     .columns = afterAddress(fieldsOf(s, s.lunch, s.gender, s.ec, s.lep, s.iep,
                                                      s.gtstatus, s.gtserve, s.arts[Dance].status,
                                                      s.arts[Drama].status, s.arts[Music].status,
                                                      s.arts[VisualArts].status))},
    };
}

void runRosterScreen(Context& context, std::string_view title, StudentList roster) {
    // The screen works on `choices`, which must therefore be declared before it and outlive it.
    ReportChoices choices;
    SelectionScreen screen(context, title, choices);
    screen.body().heading(roster.title);
    screen.body().note("Key: T=Yes/True  F=No/False", Tone::Hint);
    screen.addPageBreaks();
    screen.addOutputs();
    roster.showsWaitWindow = false;
    screen.runUntilReturn(
        [&] {
            // The breaks are copied at each output because the user may change them between one
            // output and the next.
            roster.breaks = choices.breaks;
            putOut(context, roster, choices.excel);
        },
        SelectionScreen::DefaultButton::Return);
}

} // namespace

void formaroster(Context& context) {
    runRosterScreen(context, "Form A Newly Identified Academic Report/Roster Screen",
                    academicRoster(context.values.aform));
}

void formaartroster(Context& context) {
    runRosterScreen(context, "Form A Newly Identified Artistic Report/Roster Screen",
                    artisticRoster(context.values.aform));
}

} // namespace zarn
