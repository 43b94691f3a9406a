/*
 * Stacks lines in a two-column grid, where rows_ is the next free row and grows by one with each
 * line added. Labelled rows use both columns; notes, groups and other widgets span them.
 */
#include "ui/panel.h"

#include "core/text.h"
#include "ui/control.h"
#include "ui/qt_text.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>

namespace zarn {

Panel::Panel() : grid_(new QGridLayout(this)) {
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(12);
    grid_->setVerticalSpacing(7);
    // Spare width goes to the fields, not to the labels.
    grid_->setColumnStretch(1, 1);
}

QLabel* Panel::note(std::string_view text, Tone tone) {
    QLabel* label = makeLabel(text, tone);
    label->setContentsMargins(0, 0, 0, tone == Tone::Heading ? 6 : 0);
    add(label);
    return label;
}

void Panel::row(std::string_view label, const std::vector<QWidget*>& widgets) {
    auto* beside = new QHBoxLayout;
    beside->setSpacing(8);
    for (QWidget* widget : widgets) {
        beside->addWidget(widget);
    }
    // Takes up the spare width, so the widgets stay together at the left.
    beside->addStretch();
    // The list must hold at least one widget, as the first carries the name.
    widgets.front()->setAccessibleName(toQt(label).trimmed());
    // As a refusal names it: "Eligible Date", without the colon that the label ends with.
    std::string_view name = trimmed(label);
    if (name.ends_with(':')) {
        name.remove_suffix(1);
    }
    setShownName(*widgets.front(), trimmed(name));
    grid_->addWidget(makeLabel(label), rows_, 0);
    // Label and fields share one row, so the count moves on only with the second of them.
    grid_->addLayout(beside, rows_++, 1);
}

void Panel::add(QWidget* widget) {
    grid_->addWidget(widget, rows_++, 0, 1, 2);
}

Panel& Panel::group(std::string_view title) {
    auto* panel = new Panel;
    // The box joins this panel's layout, and Qt's parent then owns both it and the new panel. The
    // caller gets a reference to fill, not to delete.
    add(makeGroup(title, panel));
    return *panel;
}

void Panel::gap() {
    grid_->addItem(new QSpacerItem(0, 8, QSizePolicy::Minimum, QSizePolicy::Fixed), rows_++, 0);
}

QWidget* makeGroup(std::string_view title, QWidget* content) {
    auto* box = new QGroupBox(toQt(title).replace("&", "&&"));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(10, 6, 10, 8);
    // Keeps the lines at the top when the box is stretched taller than they need.
    layout->addWidget(content, 0, Qt::AlignTop);
    return box;
}

} // namespace zarn
