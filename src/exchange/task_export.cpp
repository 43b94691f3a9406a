/*
 * Takes the performance task export from the reminders through ReIndex, selection and two saved
 * files to the preview and the closing message. The roster is selected once and handed to both
 * writers and to the preview, so all three list the same candidates in the same order. Giving up
 * at either file dialog skips the preview and the closing message.
 */
#include "exchange/task_export.h"

#include "exchange/task_roster.h"
#include "status/reindex.h"
#include "ui/file_dialogs.h"
#include "ui/frame.h"
#include "ui/preview.h"
#include "ui/prompts.h"
#include "ui/wait_window.h"

namespace zarn {
namespace {

// Shown from top to bottom by confirmReminders. The numbers are part of the texts, so a line put
// in between means renumbering those after it. The texts steer nothing: the grades and the
// left-district rule are applied in selectTaskRoster, and the file name is built in
// rosterFileName, so a change there has to be repeated here.
constexpr std::pair<std::string_view, Tone> reminders[] = {
    {"Reminders:", Tone::Plain},
    {"1. Students MAY retake the same level of Performance Task if still qualified", Tone::Plain},
    {"2. Students in grades 2 and 3 take Primary Performance Task", Tone::Plain},
    {"3. Students in grades 4 and 5 take Intermediate Performance Task", Tone::Plain},
    {"4. All Eligible students in Grades 2 through 5 are Extracted", Tone::Strong},
    {"*** Students in '00-00-000 Left District' will NOT be Extracted ***", Tone::Strong},
    {"5. The PTAyyyy-xx-xx.Txt file to submit to Quenmark is created first", Tone::Plain},
    {"*** yyyy = Year of PT and xx-xx = District ID Number ***", Tone::Hint},
    {"6. Please load all relevant Assessments before submitting the data file", Tone::Plain},
    {"7. New for 2025 - No additional PTA Assessments will be sent after the initial shipment per "
     "the SCDE",
     Tone::Plain},
    {"8. An Excel type XLS file is created next for Mail Merge letters - for District Use",
     Tone::Plain},
};

bool confirmReminders(Context& context) {
    Prompt prompt(context, "Performance Task Export");
    prompt.body().heading("Performance Task Roster");
    for (const auto& [text, tone] : reminders) {
        prompt.body().note(text, tone);
    }
    prompt.body().gap();
    return prompt.askToContinue();
}

// With aform 2025 and a disnum that reads "12-34", this gives "PTA2025-12-34". The extension is
// handed to the dialog separately.
std::string rosterFileName(const ProgramValues& values) {
    return "PTA" + std::to_string(values.aform) + "-" + values.disnum.str();
}

// Made only after both writes have returned, so whoever holds one can name both files as written.
struct WrittenFiles {
    Path roster;
    Path workbook;
};

// Nothing if either dialog is cancelled. ReIndex has run by now, and the roster file stands once
// it is written, so a failure tells how far the export came.
std::optional<WrittenFiles> saveBothFiles(Context& context, const TaskRoster& roster) {
    // Tells at each moment how far the export has come. The catch below attaches it to a failure,
    // so it has to change right after the first write and before anything of the second file can
    // fail.
    std::string outcome = "Neither file was written.";
    try {
        const std::optional<Path> rosterFile =
            chooseFileToSave(context, "PTA File", "C:\\" + rosterFileName(context.values), "txt");
        if (!rosterFile) {
            return std::nullopt;
        }
        pleaseWait(context, [&] { writeTaskRosterFile(context.store, roster, *rosterFile); });

        // The workbook is offered beside the file to submit, where the user has just looked.
        outcome = "The file to submit was written, but the Mail Merge file was not.";
        const std::optional<Path> workbook = chooseFileToSave(
            context, "PTA MailList",
            pathText(rosterFile->parent_path() / "PerformanceTaskMailList"), "XLS");
        // Unlike a cancel at the first dialog, this one leaves a file behind, so the user is told.
        if (!workbook) {
            context.frame.say(outcome);
            return std::nullopt;
        }
        // Compares the files themselves and not their path texts, so another spelling of the same
        // path is caught too. It has to come after the first write, when the roster file exists. A
        // workbook that does not exist yet gives false through the error code form, not an
        // exception, and the export goes on. Without the test the workbook would be written over
        // the file to submit.
        if (std::error_code absent; std::filesystem::equivalent(*workbook, *rosterFile, absent)) {
            throw Failure(pathText(*workbook) + " was chosen for both files.");
        }
        pleaseWait(context, [&] { writeMailMergeWorkbook(context.store, roster, *workbook); });
        return WrittenFiles{*rosterFile, *workbook};
    } catch (const Failure& failure) {
        // Also receives the failure thrown just above for a path chosen twice. Exceptions of other
        // types pass through without the outcome.
        throw failure.withOutcome(outcome);
    }
}

/// The closing message, which names the two files where they were written.
void rtmsg(Context& context, const WrittenFiles& files) {
    Form form(context, "Performance Task Student Data and Mail Merge Files");
    Panel& body = form.body();
    body.heading("The Data has been copied.");
    body.note("The Data file to Submit is named:");
    body.note(pathText(files.roster), Tone::Strong);
    body.gap();
    body.note("The Mail Merge file is named:");
    body.note(pathText(files.workbook), Tone::Strong);
    form.closeButton("OK", {.enter = true});
    form.run();
}

} // namespace

void performanceTaskExport(Context& context) {
    if (!confirmReminders(context)) {
        context.frame.leaveMenu();
        return;
    }
    // ReIndex comes first so that the selection reads the statuses and grades as it leaves them.
    const TaskRoster roster = pleaseWait(context, [&] {
        maint_ri(context.store, context.values);
        return selectTaskRoster(context.store);
    });
    if (const std::optional<WrittenFiles> files = saveBothFiles(context, roster)) {
        showPreview(context, pftask(context.store, context.values, roster));
        rtmsg(context, *files);
    }
}

} // namespace zarn
