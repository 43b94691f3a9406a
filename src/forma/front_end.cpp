/*
 * Runs the Form A dialogue in a fixed order: stamp the Form A year on the records, take the
 * reporter's details and count the screened students, then review and print. The stamping comes
 * first because a student is newly identified only once the stamp equals the Form A year. The
 * screened counts are taken once and handed on, while the other figures are counted afresh at each
 * printing.
 */
#include "forma/front_end.h"

#include "forma/newly_identified.h"
#include "forma/printed_form.h"
#include "ui/form.h"
#include "ui/preview.h"
#include "ui/wait_window.h"

#include <QLabel>

namespace zarn {
namespace {

// Left without Continue, the screen counts nobody.
Screened askForReporter(Context& context, Reporter& reporter) {
    Form form(context, "Reporting Information");
    Panel& body = form.body();
    body.heading("Form A Reporter Information");
    body.row("Reporter Name: ", form.entry(reporter.g5, {.showsWhole = true}));
    body.row("Title/Position: ", form.entry(reporter.g6, {.showsWhole = true}));
    body.row("Email: ", form.entry(reporter.g7, {.showsWhole = true}));
    body.row("Supertintendent: ", form.entry(reporter.g8, {.showsWhole = true}));

    Screened screened;
    // The count is stored before `finish` ends the form, so `screened` is already filled when it
    // is returned below.
    const auto count = [&] {
        const Date begdate = formAPeriod(context.values.today).first;
        screened = pleaseWait(context, [&] { return countScreened(context.store, begdate); });
        form.finish();
    };
    form.button("Continue", count, {.enter = true});
    form.run();
    return screened;
}

void showParticulars(Panel& body, const ProgramValues& values, const Reporter& reporter,
                     Period period) {
    const auto show = [&](std::string_view label, std::string_view text) {
        body.row(label, makeLabel(text, Tone::Strong));
    };
    show("FORM A Year: ", std::to_string(values.aform));
    show("From : ", period.first.text());
    show("To : ", period.last.text());
    show("District: ", values.disnum.str() + " " + values.district.str());
    body.gap();
    show("Reporter: ", reporter.g5);
    show("Title/Position: ", reporter.g6);
    show("Email: ", reporter.g7);
    show("Supertintendent: ", reporter.g8);
}

void reviewAndPrint(Context& context, const Reporter& reporter, const Screened& screened) {
    const ProgramValues& values = context.values;
    const Period period = formAPeriod(values.today);
    // The entries edit these copies, so `screened` keeps the figures as counted. Both reach
    // `nameCounters`, and the form prints their difference as an adjustment: 50 White students
    // counted and 53 typed give 3.
    Number<6> sw = screened.all().white;
    Number<6> sb = screened.all().black;
    Number<6> so = screened.all().other;

    Form form(context, "SDE Form A");
    Panel& totals = form.body().group("G&T Academic Screening");
    totals.note("(Adjust if needed)", Tone::Hint);
    totals.row("Total White Students Screened", form.entry(sw, {.showsZero = true}));
    totals.row("Total Black Students Screened", form.entry(sb, {.showsZero = true}));
    totals.row("Total Other Students Screened", form.entry(so, {.showsZero = true}));
    form.body().gap();
    showParticulars(form.body(), values, reporter, period);
    form.body().gap();
    form.body().note("The Form A report (3 pages total) prints next", Tone::Hint);

    form.button("Continue", [&] {
        // Nothing here finishes the form, so the user can adjust the totals and press Continue
        // again; each press reads `sw`, `sb` and `so` as they then stand.
        const FormACounts counts =
            pleaseWait(context, [&] { return pdwn(context.store, values.aform, period); });
        showPreview(context, pbrkdwnbb(values, reporter, period,
                                       nameCounters(counts, screened, {sw, sb, so})));
    });
    // Enter leaves this screen instead of printing, unlike on the reporter's screen, where it
    // means Continue.
    form.closeButton("Return", {.enter = true, .escape = true});
    form.run();
}

} // namespace

void selectnn(Context& context) {
    pleaseWait(context, [&] { stampFormAYear(context.store, context.values); });
    Reporter reporter;
    const Screened screened = askForReporter(context, reporter);
    reviewAndPrint(context, reporter, screened);
}

} // namespace zarn
