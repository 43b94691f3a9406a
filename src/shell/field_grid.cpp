/*
 * Fills a grid layout from a cursor of row and column, which place() moves on past each widget it
 * adds. nextLine() goes down a row and back to column 0. addCaptions() and addCells() build a
 * results table on this, and need the same starting column and order of cells for captions to
 * stand over their controls.
 */
#include "shell/field_grid.h"

#include "ui/control.h"
#include "ui/qt_text.h"

#include <QGridLayout>
#include <QLabel>

namespace zarn {

FieldGrid::FieldGrid() : grid_(new QGridLayout(this)) {
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(6);
    // Close enough for the lines of the Student Data screen to fit a display 768 pixels high.
    grid_->setVerticalSpacing(3);
}

FieldGrid& FieldGrid::field(std::string_view label, QWidget* control, int span) {
    return field(label, 1, control, span);
}

// With the cursor at column 0, a label span of 2 and a control span of 3, the label takes columns
// 0 and 1, the control 2 to 4, and the cursor ends at 5.
FieldGrid& FieldGrid::field(std::string_view label, int labelSpan, QWidget* control, int span) {
    QLabel* text = makeLabel(label);
    if (column_ > 0) {
        // Within a line, a label stands closer to its own field than to the one before.
        text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        text->setContentsMargins(6, 0, 0, 0);
    }
    setShownName(*control, label);
    return place(text, labelSpan).cell(label, control, span);
}

FieldGrid& FieldGrid::cell(std::string_view name, QWidget* control, int span) {
    control->setAccessibleName(toQt(name));
    control->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    return place(control, span);
}

FieldGrid& FieldGrid::label(std::string_view text, Tone tone) {
    return place(makeLabel(text, tone), 1);
}

FieldGrid& FieldGrid::skip(int columns) {
    column_ += columns;
    return *this;
}

FieldGrid& FieldGrid::nextLine() {
    ++row_;
    column_ = 0;
    return *this;
}

FieldGrid& FieldGrid::stretch(int column) {
    grid_->setColumnStretch(column, 1);
    return *this;
}

// The span must be positive: Qt reads -1 as "up to the edge", but skip() would then move the
// cursor back.
FieldGrid& FieldGrid::place(QWidget* widget, int span) {
    grid_->addWidget(widget, row_, column_, 1, span);
    return skip(span);
}

void addCaptions(FieldGrid& grid, const std::vector<Captioned>& cells) {
    for (const Captioned& cell : cells) {
        grid.label(cell.caption, Tone::Hint);
    }
    grid.nextLine();
}

void addCells(FieldGrid& grid, const std::string& rowName, const std::vector<Captioned>& cells) {
    for (const Captioned& cell : cells) {
        setShownName(*cell.control, cell.caption);
        grid.cell(rowName + " " + cell.caption, cell.control);
    }
    grid.nextLine();
}

} // namespace zarn
