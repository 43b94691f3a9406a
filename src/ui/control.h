#pragma once

#include "core/field.h"

class QWidget;

namespace zarn {

/// A widget that is bound to a field.
class Control {
public:
    virtual ~Control() = default;

    virtual QWidget& widget() = 0;

    /// Shows what the field holds, dropping whatever was typed.
    virtual void load() = 0;

    /// Puts what was typed into the field. False, with the reason on the screen, if it can't be.
    virtual bool store() { return true; }

    /// Gives up what store() refused, and says on the screen what the field holds again, and why.
    virtual void putBack() { load(); }

    /// Whether the control shows `field`.
    virtual bool isBoundTo(const FieldRef& /*field*/) const { return false; }
};

/// What a control needs of its form.
class ControlOwner {
public:
    virtual ~ControlOwner() = default;

    /// Sets the field and has it kept. If that fails the field is as before and a line says so.
    virtual bool storeField(FieldRef field, const Value& value) = 0;

    /// Whether the controls edit a stored record, rather than choices for an action.
    virtual bool editsRecord() const = 0;

    /// Why the form refuses `value` for `field`, beyond what the control itself refuses; empty if
    /// it takes it.
    virtual std::string objectionTo(const FieldRef& field, const Value& value) const = 0;

    /// Enter was pressed in the control, which has stored its field.
    virtual void advanceFrom(Control& control) = 0;

    virtual void say(std::string_view text) = 0;
};

} // namespace zarn
