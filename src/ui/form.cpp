/*
 * Runs a modal window whose controls edit bound fields and whose buttons act only on stored input.
 * An action, a close or a click on another control first passes through refusingControl(), which
 * stores the controls in turn and stops at the first that can't. Controls hand their values to
 * storeField(), which writes the field, runs the `keep` action and undoes the write if that fails.
 * Controls and buttons are collected as they are made; run() then derives hot keys, Tab order and
 * first focus from them, so make them before calling it.
 */
#include "ui/form.h"

#include "ui/message_line.h"
#include "ui/modal.h"
#include "ui/qt_text.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

namespace zarn {

Form::Form(Context& context, std::string_view title)
    : QDialog(topWindow(context)), context_(context), body_(new Panel), line_(new MessageLine),
      bar_(new QHBoxLayout) {
    setWindowTitle(toQt(title));
    bar_->setSpacing(6);
    bar_->addStretch();

    auto* layout = new QVBoxLayout(this);
    // The window keeps to the size its contents ask for and can't be dragged larger;
    // makeResizable() lifts that.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(22, 18, 22, 16);
    layout->setSpacing(14);
    // Some titles carry the key to their screen, so the window is wide enough to show its own.
    layout->addStrut(std::max(widthOfCharacters(*this, 44),
                              fontMetrics().horizontalAdvance(windowTitle()) * 9 / 8 + 80));
    layout->addWidget(body_, 1);
    layout->addWidget(line_);
    layout->addLayout(bar_);
}

Entry* Form::entry(FieldRef field, EntryRules rules) {
    return added(new Entry(*this, field, std::move(rules)));
}

LogicalField* Form::logical(bool& field) {
    return added(new LogicalField(*this, field));
}

PickList* Form::pickList(FieldRef field, Row items) {
    return added(new PickList(*this, field, std::move(items)));
}

// The order of calls here is the order of loading, storing and Tab. The form keeps a bare pointer,
// so the control must live as long as the form is used. The event filter lets a click on it be
// held back while another control refuses.
void Form::addControl(Control& control) {
    controls_.push_back(&control);
    tabOrder_.append(&control.widget());
    control.widget().installEventFilter(this);
}

QPushButton* Form::button(std::string_view caption, Action action, ButtonKeys keys) {
    QPushButton* widget = looseButton(caption, std::move(action), keys);
    bar_->addWidget(widget);
    return widget;
}

QPushButton* Form::closeButton(std::string_view caption, ButtonKeys keys) {
    QPushButton* widget = makeButton(caption, keys);
    connect(widget, &QPushButton::clicked, this, &Form::reject);
    bar_->addWidget(widget);
    return widget;
}

QPushButton* Form::looseButton(std::string_view caption, Action action, ButtonKeys keys) {
    QPushButton* widget = makeButton(caption, keys);
    connect(widget, &QPushButton::clicked, this, [this, action = std::move(action)] {
        // A click does not move the focus to the button, so leaving the field can't be relied on
        // to have stored the typed text; without this the action could work on the old value.
        if (!refusingControl()) {
            line_->perform(context_, action);
        }
    });
    return widget;
}

void Form::reload() {
    for (Control* control : controls_) {
        control->load();
    }
}

void Form::enable(QPushButton& button, bool enabled) {
    // Qt would pass the focus of a disabled button on to another widget, so the form takes it
    // first.
    if (!enabled && focusWidget() == &button) {
        setFocus();
    }
    button.setEnabled(enabled);
}

void Form::leaveFieldsFor(QPushButton& button) {
    if (focusWidget() != this && !qobject_cast<QPushButton*>(focusWidget())) {
        button.setFocus(Qt::TabFocusReason);
    }
}

void Form::focusOn(const FieldRef& field) {
    const auto control = std::ranges::find_if(
        controls_, [&](const Control* control) { return control->isBoundTo(field); });
    if (control != controls_.end()) {
        (*control)->widget().setFocus(Qt::OtherFocusReason);
        if (auto* entry = qobject_cast<QLineEdit*>(&(*control)->widget())) {
            entry->selectAll();
        }
    }
}

void Form::makeDense() {
    layout()->setContentsMargins(12, 6, 12, 10);
    layout()->setSpacing(5);
    QSizePolicy policy = line_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    line_->setSizePolicy(policy);
    line_->setMinimumHeight(fontMetrics().height() + 10);
}

void Form::stackButtons() {
    bar_->setDirection(QBoxLayout::TopToBottom);
    layout()->setAlignment(bar_, Qt::AlignRight);
}

void Form::makeResizable(QSize size) {
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    resize(size.boundedTo(screen()->availableSize() - QSize(40, 80)));
}

bool Form::run() {
    // Hot keys wait until now because a button made late may be given a letter by its caller,
    // which an earlier caption must not take.
    assignHotKeys();
    for (qsizetype i = 1; i < tabOrder_.size(); ++i) {
        setTabOrder(tabOrder_[i - 1], tabOrder_[i]);
    }
    if (!focusWidget()) {
        // With no field to fill in, Enter must reach the default button wherever that stands.
        const auto preset = std::ranges::find(buttons_, true, [](auto& b) { return b.keys.enter; });
        QWidget* first = controls_.empty() && preset != buttons_.end() ? preset->widget
                                                                       : tabOrder_.value(0, this);
        first->setFocus(Qt::TabFocusReason);
    }
    const bool finished = runModal(context_, *this);
    setGeometry(geometry()); // run again, the form comes back where the user left it
    return finished;
}

void Form::say(std::string_view text) {
    line_->say(text);
}

void Form::reject() {
    // What can't be stored is given up here, so that a second try leaves, unless the form's own
    // rule for leaving holds it.
    if (Control* control = refusingControl()) {
        control->putBack();
    } else if (!mayLeave_ || mayLeave_()) {
        QDialog::reject();
    }
}

void Form::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // When the form itself has the focus, as after enable() has disabled the focused button,
        // Enter does nothing. A focused button is clicked in place of the default one.
        if (!hasFocus() && !press([](const Button& button) { return button.widget->hasFocus(); })) {
            press([](const Button& button) { return button.keys.enter; });
        }
    } else if (key == Qt::Key_Escape) {
        // A disabled Esc button still counts as found, so Esc then leaves the form open.
        if (!press([](const Button& button) { return button.keys.escape; })) {
            reject();
        }
    } else if (key >= Qt::Key_A && key <= Qt::Key_Z &&
               !event->modifiers().testFlag(Qt::ControlModifier) &&
               !qobject_cast<QLineEdit*>(focusWidget())) {
        press([key](const Button& button) { return button.keys.hotKey == key; });
    }
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button && event->type() == QEvent::Shortcut) {
        button->click(); // at once: Qt's own animated click would fall behind a quick typist
        return true;
    }
    // A click leaves the field being edited, and gets no further if that can't be left.
    if (!button && event->type() == QEvent::MouseButtonPress) {
        // The clicked control is left out of the check, so a click inside the line being edited
        // moves its cursor without storing it. Returning true swallows the click.
        return refusingControl(watched) != nullptr;
    }
    return QDialog::eventFilter(watched, event);
}

void Form::advanceFrom(Control&) {
    focusNextChild();
}

bool Form::storeField(FieldRef field, const Value& value) {
    // The old value is taken as text before the write replaces it, and is read back by the field's
    // type if `keep` fails. Without a `keep` action the write stands.
    const std::string before = toText(field.get());
    line_->say("");
    field.set(value);
    if (!keep_ || line_->attempt(keep_)) {
        return true;
    }
    field.set(toValue(before, field.type()));
    return false;
}

QPushButton* Form::makeButton(std::string_view caption, ButtonKeys keys) {
    // Qt takes a single ampersand as the mark of a mnemonic, so "R&D" must be passed as "R&&D" to
    // show as written.
    auto* widget = new QPushButton(toQt(caption).replace("&", "&&"));
    // In a QDialog a button is auto-default unless told otherwise, and Enter could then pick
    // another one than that marked `enter`.
    widget->setAutoDefault(false);
    widget->setDefault(keys.enter);
    widget->setFocusPolicy(Qt::TabFocus); // a click leaves the cursor in its field
    widget->installEventFilter(this);
    buttons_.push_back({widget, keys});
    tabOrder_.append(widget);
    return widget;
}

// Stores what is being edited. A control that can't gets the focus, and is returned.
Control* Form::refusingControl(const QObject* except) {
    for (Control* control : controls_) {
        if (&control->widget() != except && !control->store()) {
            control->widget().setFocus(Qt::ActiveWindowFocusReason);
            return control;
        }
    }
    return nullptr;
}

// A button without a letter gets the first one in its caption that no button holds: after "Save"
// has taken S, "Sort" gets O. Letters given by the caller count as taken from the start, wherever
// their button stands.
void Form::assignHotKeys() {
    const auto isFree = [this](QChar letter) {
        return letter >= 'A' && letter <= 'Z' && std::ranges::none_of(buttons_, [&](auto& other) {
                   return other.keys.hotKey == letter.toLatin1();
               });
    };
    for (Button& button : buttons_) {
        QString caption = button.widget->text();
        // A caption that already has its mark, as on a second run(), is left alone; another pass
        // would put in a second ampersand.
        if (!QKeySequence::mnemonic(caption).isEmpty()) {
            continue;
        }
        const QString capitals = caption.toUpper();
        if (const auto* free = std::ranges::find_if(capitals, isFree);
            button.keys.hotKey == 0 && free != capitals.end()) {
            button.keys.hotKey = free->toLatin1();
        }
        // If no letter was free the key is still 0, which is not found in the caption, and no mark
        // is set.
        if (const qsizetype place = capitals.indexOf(QChar(button.keys.hotKey)); place >= 0) {
            button.widget->setText(caption.insert(place, '&'));
        }
    }
}

// Clicks the first such button, unless it is disabled, and tells whether there is one.
bool Form::press(const std::function<bool(const Button&)>& isWanted) {
    const auto button = std::ranges::find_if(buttons_, isWanted);
    if (button == buttons_.end()) {
        return false;
    }
    button->widget->click();
    return true;
}

} // namespace zarn
