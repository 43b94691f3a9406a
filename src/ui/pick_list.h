#pragma once

#include "ui/control.h"

#include <QComboBox>
#include <QDeadlineTimer>

namespace zarn {

/// A drop-down list. A text field takes the chosen item, cut to its width; a number field takes
/// the item's row, counted from 1. A stored text that is not among the items is shown and kept;
/// a bare code letter is shown by the item that describes it, "E" by "E ELA".
/// An item that the form refuses stays in view, and the list can't be left, until another item is
/// chosen or the stored one is put back; meanwhile the field keeps what it held. So the items can
/// be stepped through to the one that is taken.
class PickList : public QComboBox, public Control {
public:
    PickList(ControlOwner& owner, FieldRef field, Row items);

    QWidget& widget() override { return *this; }
    void load() override;
    bool store() override;
    void putBack() override;
    bool isBoundTo(const FieldRef& field) const override { return field == field_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void choose(int index);
    void withdrawRefusal();

    ControlOwner& owner_;
    FieldRef field_;
    Row items_;
    QDeadlineTimer spelling_; ///< runs while the user is typing an item's first letters
    std::string refusal_;     ///< why the item in view is not stored; empty while it is
};

} // namespace zarn
