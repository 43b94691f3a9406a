#pragma once

#include "ui/control.h"

#include <QLineEdit>

#include <functional>

namespace zarn {

enum class Typing {
    Anything,
    Capitals, ///< anything, turned into capitals
    Letters,  ///< letters only, turned into capitals
    Digits,
};

/// What may be typed. A number field takes digits and a date field a date without being told.
struct EntryRules {
    Typing typing = Typing::Anything;

    /// Nines for digits, with one kind of separator between them, which types itself: "99-99-999",
    /// or "9.99", whose decimals are filled up.
    std::string mask;

    int columns = 0; ///< the characters in view; by default the field's width, up to 40

    /// Wide enough to show a name, an address or the like that fills the field; `columns` is then
    /// ignored.
    bool showsWhole = false;

    bool showsZero = false; ///< for a count; in any other number 0 means none, and is left blank

    /// Why a typed value can't be taken; empty if it can.
    using Objection = std::function<std::string(const Value&)>;
    Objection objection;
};

/// A line in which a text, a number or a date is typed. It is stored when the user leaves it, and
/// can't be left while it holds what the field can't take; the line that says why goes as soon as
/// it holds what it takes, typed or put back. What was not typed is never rewritten.
/// A value that is wider than the line shows whole where the pointer rests on it.
class Entry : public QLineEdit, public Control {
public:
    Entry(ControlOwner& owner, FieldRef field, EntryRules rules);

    QWidget& widget() override { return *this; }
    void load() override;
    bool store() override;
    void putBack() override;
    bool isBoundTo(const FieldRef& field) const override { return field == field_; }
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool isCut() const;
    std::string typedText() const;
    std::string objectionTo(const std::string& typed) const;
    void withdrawRefusal();

    ControlOwner& owner_;
    FieldRef field_;
    EntryRules rules_;
    QString shown_;        ///< the field's value as it was last loaded
    bool refused_ = false; ///< the message line says why what was typed can't be taken
    std::string refusal_;  ///< what it says
};

/// The sentence that ends a refusal on an editing screen, where Esc puts back the stored value.
inline constexpr std::string_view takeBackHint = " Esc takes back what you typed.";

/// What the line says when a refused value is given up: that the field shows `shown` again, which
/// it held all along, and why the value was refused, without the hint.
std::string takenBack(std::string_view shown, std::string_view refusal);

/// Why the text is not a date as the user must type it; empty if it is one, or is itself empty.
std::string objectionToDate(std::string_view typed);

/// Refuses an empty date, saying `why` the field needs one: "`why`, so it can't be empty."
EntryRules::Objection refusingEmptyDate(std::string why);

} // namespace zarn
