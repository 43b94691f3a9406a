#pragma once

#include "core/field.h"

#include <optional>
#include <string>

class QWidget;

namespace zarn {

/// What a text typed into a field reads as: the text that the field's value is made from (an ID's
/// digits, a date as mm/dd/yyyy), or why it can't be taken.
struct TypedReading {
    std::string text;
    std::string refusal; ///< empty where it is taken
};

/// The name by which the screen shows a control: the label beside it or the caption above it. A
/// refusal names the field by it. Without one, a control goes by its accessible name.
void setShownName(QWidget& control, std::string_view name);
std::string shownName(const QWidget& control);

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

    /// What `typed` reads as in `field`, which the screen shows as `label`: by the reader of the
    /// kind that the field's record gives it. None where the form reads the field by its type
    /// alone.
    virtual std::optional<TypedReading> read(const FieldRef& field, std::string_view typed,
                                             std::string_view label) const = 0;

    /// Why the form refuses `value` for `field`, which the screen shows as `label`, beyond what the
    /// control itself refuses; empty if it takes it.
    virtual std::string objectionTo(const FieldRef& field, const Value& value,
                                    std::string_view label) const = 0;

    /// Enter was pressed in the control, which has stored its field.
    virtual void advanceFrom(Control& control) = 0;

    virtual void say(std::string_view text) = 0;
};

} // namespace zarn
