#pragma once

#include "ui/theme.h"

#include <QWidget>

#include <string>
#include <vector>

class QGridLayout;

namespace zarn {

/// Labels and fields in aligned columns, filled from left to right and line by line: for a screen
/// with too many fields to give each a line of its own.
class FieldGrid : public QWidget {
public:
    FieldGrid();

    /// A label in the next column, and in the `span` columns after it a control of that name.
    FieldGrid& field(std::string_view label, QWidget* control, int span = 1);

    /// The same with the label across `labelSpan` columns, for a label wider than what stands in
    /// those columns on the other lines.
    FieldGrid& field(std::string_view label, int labelSpan, QWidget* control, int span = 1);

    /// A control without a label beside it, which screen readers know by `name`.
    FieldGrid& cell(std::string_view name, QWidget* control, int span = 1);

    FieldGrid& label(std::string_view text, Tone tone = Tone::Plain);
    FieldGrid& skip(int columns = 1);
    FieldGrid& nextLine();

    /// Gives the width that is left over to this column, counted from 0.
    FieldGrid& stretch(int column);

private:
    FieldGrid& place(QWidget* widget, int span);

    QGridLayout* grid_;
    int row_ = 0;
    int column_ = 0;
};

/// A control in a table of results, with the caption of its column.
struct Captioned {
    std::string caption;
    QWidget* control;
};

/// Adds a line of the captions, from the grid's next column on.
void addCaptions(FieldGrid& grid, const std::vector<Captioned>& cells);

/// Adds the controls and ends the line. Each goes by `rowName` and its caption: "Pri NV".
void addCells(FieldGrid& grid, const std::string& rowName, const std::vector<Captioned>& cells);

} // namespace zarn
