#include "reports/lists.h"
#include "trial.h"

namespace zarn {
namespace {

// Name order is the furthest from the order in which the records lie.
ReportChoices choosing(std::string_view status, std::string_view category = {}) {
    return {.range = {.glchoice = 1},
            .stchoice = status,
            .stgchoice = category,
            .begdate = {2000, 1, 1},
            .enddate = {2026, 6, 30},
            .breaks = {false, false}};
}

ListedStudents select(Trial& trial, const std::optional<StudentList>& list) {
    return selectStudents(trial.store, trial.values, list.value()).value();
}

// The costliest layout: every result of every student decides how many lines that student takes.
const Work firstPage("first page of a list", Limit::read(2), [](Trial& trial) {
    trial.measure([&] { select(trial, didNotQualify(choosing("Any"))).pages.page(0); });
});

const Work firstProfile("first of everyone's profiles", Limit::read(2), [](Trial& trial) {
    trial.measure([&] {
        const ListedStudents everyone = select(trial, repprint(choosing("All", "All")));
        profile(trial.store, trial.values, everyone.ids).page(0);
    });
});

const Work workbook("all-fields workbook", Limit::read(4), [](Trial& trial) {
    trial.measure([&] {
        const ListedStudents everyone = select(trial, repprint(choosing("All", "All")));
        writeWorkbook(trial.store, everyone.ids, studentFields(), trial.folder / "roster.xls");
    });
});

} // namespace
} // namespace zarn
