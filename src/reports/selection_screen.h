// The frame of every report selection screen. A screen adds its fields in the order of entry:
//
//     SelectionScreen screen(context, "Artistic Referral Selection Screen", choices);
//     screen.addRange();
//     screen.addPageBreaks();
//     screen.addOutputs();
//     screen.runUntilReturn([&] { putOut(context, list(choices), choices.excel); });
#pragma once

#include "reports/report_choices.h"
#include "ui/form.h"

namespace zarn {

class SelectionScreen : public Form {
public:
    enum class DefaultButton { Continue, Return };

    /// Starts the choices afresh, but for the school and the category: grades 2 to 12, both dates
    /// today, both page breaks, no profiles, no workbook. A screen's own presets follow this.
    SelectionScreen(Context& context, std::string_view title, ReportChoices& choices);

    void addRange();
    void addPickList(std::string_view label, FieldRef choice, std::string_view shippedTable);
    void addDates(std::string_view from = "Beginning Date", std::string_view to = "Ending Date");
    void addPageBreaks();

    /// "Print Profiles", which is the program-wide `profile`, and "Export to Excel File".
    void addOutputs();
    void addWildCard();

    /// Shows the screen until Return. Each Continue runs `report`, unless the high grade lies
    /// below the low grade, which the message line then says.
    void runUntilReturn(const Action& report, DefaultButton preset = DefaultButton::Continue);

    /// For a screen that one Continue closes; false after Return.
    bool ask();

private:
    Context& context_;
    ReportChoices& choices_;
};

} // namespace zarn
