#pragma once

#include "ui/control.h"

#include <QComboBox>
#include <QDeadlineTimer>

namespace zarn {

/// A drop-down list. A text field takes the chosen item, cut to its width; a number field takes
/// the item's row, counted from 1. A stored text that is not among the items is shown and kept;
/// a bare code letter is shown by the item that describes it, "E" by "E ELA".
class PickList : public QComboBox, public Control {
public:
    PickList(ControlOwner& owner, FieldRef field, Row items);

    QWidget& widget() override { return *this; }
    void load() override;
    bool isBoundTo(const FieldRef& field) const override { return field == field_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void choose(int index);

    ControlOwner& owner_;
    FieldRef field_;
    Row items_;
    QDeadlineTimer spelling_; ///< runs while the user is typing an item's first letters
};

} // namespace zarn
