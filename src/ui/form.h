// Every screen but the menus is a Form: a modal window with a body, a message line and a bar of
// buttons. Its controls are bound to fields, so a screen only says what it shows:
//
//     Form form(context, "Profile Comments");
//     form.body().row("Name", form.entry(student.refnam));
//     form.closeButton("Return");
//     form.run();
//
// Tab follows the order in which the controls were made. The fields must outlive the form.
#pragma once

#include "ui/context.h"
#include "ui/entry.h"
#include "ui/logical_field.h"
#include "ui/panel.h"
#include "ui/pick_list.h"

#include <QDialog>
#include <QPushButton>

class QHBoxLayout;

namespace zarn {

class MessageLine;

struct ButtonKeys {
    char hotKey = 0;     ///< by default the caption's first letter that is still free
    bool enter = false;  ///< the default button
    bool escape = false; ///< Esc chooses it; without such a button Esc is the close box
};

class Form : public QDialog, public ControlOwner {
public:
    using Action = std::function<void()>;

    Form(Context& context, std::string_view title);

    Panel& body() { return *body_; }

    // Controls, for the caller to place.
    Entry* entry(FieldRef field, EntryRules rules = {});
    LogicalField* logical(bool& field);
    PickList* pickList(FieldRef field, Row items);
    void addControl(Control& control);

    /// A button in the bar. It stores the field being edited, then runs its action; a failure of
    /// the action is shown on the message line.
    QPushButton* button(std::string_view caption, Action action, ButtonKeys keys = {});

    /// A button in the bar that leaves the form, as the close box does.
    QPushButton* closeButton(std::string_view caption, ButtonKeys keys = {});

    /// A button for the caller to place.
    QPushButton* looseButton(std::string_view caption, Action action, ButtonKeys keys = {});

    /// Makes this a form that edits a record in place: `keep` stores the record after each change.
    void keepWith(Action keep) { keep_ = std::move(keep); }

    /// What a text typed into a field reads as, by the reader of the kind that the field's record
    /// gives it; none for a field that the record does not hold, which is read by its type alone.
    using Reader = std::function<std::optional<TypedReading>(
        const FieldRef& field, std::string_view typed, std::string_view label)>;

    /// Has every entry of the form read what is typed by `reader`, so that a screen reads a value
    /// as every other road reads it into the same field.
    void readWith(Reader reader) { reader_ = std::move(reader); }

    /// Why a value typed or chosen for a field, which the screen shows as `label`, is refused;
    /// empty if it is taken.
    using Judge = std::function<std::string(const FieldRef& field, const Value& value,
                                            std::string_view label)>;

    /// Has every control of the form refuse what `judge` refuses, as an entry refuses what its own
    /// rules do: the field keeps what it held, and the control what was typed, until it is
    /// corrected or taken back.
    void judgeWith(Judge judge) { judge_ = std::move(judge); }

    /// Shows the fields anew, after an action has changed them.
    void reload();

    /// A button that is disabled while it has the focus hands it to no entry and no other button:
    /// the hot keys work on, and one Enter too many does nothing.
    void enable(QPushButton& button, bool enabled);

    /// Puts the focus on `button`, unless it is among the buttons already.
    void leaveFieldsFor(QPushButton& button);

    /// Puts the focus on the control of `field`, with what it shows selected.
    void focusOn(const FieldRef& field);

    /// Lets the close box, Esc and the close buttons leave the form only while `mayLeave` is true.
    /// When it is false it has said why.
    void leaveOnlyIf(std::function<bool()> mayLeave) { mayLeave_ = std::move(mayLeave); }

    /// For a form that fills the screen: narrow margins, and room kept for the message line.
    void makeDense();

    /// Sets the bar's buttons one above the other.
    void stackButtons();

    /// Lets the user size the window, starting at `size` or as much of it as the screen has.
    void makeResizable(QSize size);

    /// Shows the form until it closes. True if an action ended it with finish(). It may be
    /// run again.
    bool run();
    void finish() { accept(); }

    void say(std::string_view text) override;
    MessageLine& line() { return *line_; }

    /// The close box: stores the field being edited and leaves without acting, where the form lets
    /// it.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QHBoxLayout& bar() { return *bar_; }

    void advanceFrom(Control& control) override;
    bool isLastControl(const Control& control) const { return &control == controls_.back(); }

private:
    struct Button {
        QPushButton* widget;
        ButtonKeys keys;
    };

    bool storeField(FieldRef field, const Value& value) override;
    bool editsRecord() const override { return keep_ != nullptr; }
    std::optional<TypedReading> read(const FieldRef& field, std::string_view typed,
                                     std::string_view label) const override {
        return reader_ ? reader_(field, typed, label) : std::nullopt;
    }
    std::string objectionTo(const FieldRef& field, const Value& value,
                            std::string_view label) const override {
        return judge_ ? judge_(field, value, label) : std::string();
    }

    template <class Widget>
    Widget* added(Widget* control) {
        addControl(*control);
        return control;
    }

    QPushButton* makeButton(std::string_view caption, ButtonKeys keys);
    Control* refusingControl(const QObject* except = nullptr);
    void assignHotKeys();
    bool press(const std::function<bool(const Button&)>& isWanted);

    Context& context_;
    Panel* body_;
    MessageLine* line_;
    QHBoxLayout* bar_;
    Action keep_;
    Reader reader_;
    Judge judge_;
    std::function<bool()> mayLeave_;
    std::vector<Control*> controls_;
    std::vector<Button> buttons_;
    QWidgetList tabOrder_;
};

} // namespace zarn
