#pragma once

#include "records/field_reading.h"
#include "ui/control.h"

#include <QLineEdit>

#include <functional>

namespace zarn {

/// How an entry is shown and what it refuses beyond its field's reader. Whatever the field, the
/// text is taken as typed, whole, and read when the entry is left.
struct EntryRules {
    /// Nines for digits, with one kind of separator between them, which types itself: "99-99-999".
    /// A date field has "99/99/9999" without being told.
    std::string mask;

    int columns = 0; ///< the characters in view; by default the field's width, up to 40

    /// Wide enough to show a name, an address or the like that fills the field; `columns` is then
    /// ignored.
    bool showsWhole = false;

    bool showsZero = false; ///< for a count; in any other number 0 means none, and is left blank

    /// For a prompt's text answer, which is no record's field: typing stops at the field's width,
    /// so that "yes" gives the Y of a one-letter answer. A number or a date is still taken whole.
    bool stopsAtWidth = false;

    /// Why a typed value can't be taken; empty if it can.
    using Objection = std::function<std::string(const Value&)>;
    Objection objection;
};

/// A line in which a text, a number or a date is typed. What is typed is taken whole: no key is
/// refused but where a mask has no place for it, and nothing stops at the field's width but a
/// prompt's text answer (`EntryRules::stopsAtWidth`). When the
/// user leaves the line, its text is read into the field by the field's reader, which the form
/// names (`ControlOwner::read`), and stored; the line can't be left while it holds what the field
/// can't take, and the line that says why goes as soon as it holds what it takes, typed or put
/// back. What was not typed is never rewritten.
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
    struct Judged {
        std::string text; ///< what the field's value is made of
        std::string objection;
    };

    bool isCut() const;
    int width() const;
    std::string typedText() const;
    Judged judged(const std::string& typed) const;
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

/// The line that refuses what was typed into `field` for `reason`, its reader's, as every screen
/// says it: the field as the screen shows it, the reason, and what the field takes. "GPA: Not on
/// 4.00 scale: a GPA is written as 3.85, from 0 to 4.00. Esc takes back what you typed."
std::string refusalOfTyped(std::string_view label, const Column& field, std::string_view reason,
                           const ReadingGround& ground = {});

/// Reads `typed` into `field` as an entry reads it, by the field's reader, refusing it with the
/// line of `refusalOfTyped`.
TypedReading readTyped(const Column& field, std::string_view typed, std::string_view label,
                       const ReadingGround& ground = {});

/// Refuses an empty date, saying `why` the field needs one: "`why`, so it can't be empty."
EntryRules::Objection refusingEmptyDate(std::string why);

} // namespace zarn
