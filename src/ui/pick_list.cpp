#include "ui/pick_list.h"

#include "ui/entry.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

namespace zarn {

PickList::PickList(ControlOwner& owner, FieldRef field, Row items)
    : owner_(owner), field_(field), items_(std::move(items)) {
    for (const std::string& item : items_) {
        addItem(toQt(item));
    }
    setMaxVisibleItems(24);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::activated, this, [this](int index) { choose(index); });
    PickList::load();
}

void PickList::load() {
    withdrawRefusal();
    const int listed = static_cast<int>(items_.size());
    removeItem(listed); // the last record's value that was not among the items, if it had one

    const Value value = field_.get();
    if (const auto* row = std::get_if<std::int64_t>(&value)) {
        setCurrentIndex(static_cast<int>(*row) - 1);
        return;
    }
    const std::string stored = toText(value);
    const auto item = std::ranges::find_if(items_, [&](const std::string& each) {
        const bool describesCode = stored.size() <= 1 && each.starts_with(padded(stored, 2));
        return describesCode || padded(each, field_.width()) == padded(stored, field_.width());
    });
    if (item == items_.end() && !stored.empty()) {
        addItem(toQt(stored));
    }
    setCurrentIndex(static_cast<int>(item - items_.begin()));
}

bool PickList::store() {
    if (!refusal_.empty()) {
        owner_.say(refusal_);
    }
    return refusal_.empty();
}

void PickList::putBack() {
    if (refusal_.empty()) {
        load();
        return;
    }
    const std::string why = refusal_;
    load();
    owner_.say(takenBack(currentText().toStdString(), why));
}

void PickList::keyPressEvent(QKeyEvent* event) {
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool isLetter = event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z;
    if (isEnter && owner_.editsRecord()) {
        if (store()) {
            owner_.advanceFrom(*this);
        }
        return;
    }
    if (isLetter && event->modifiers().testFlag(Qt::AltModifier)) {
        return; // the hot key of a disabled button picks nothing
    }
    // Among choices for an action, a letter that begins no item is a button's hot key.
    if (isLetter && !owner_.editsRecord() && spelling_.hasExpired() &&
        findText(event->text(), Qt::MatchStartsWith) < 0) {
        event->ignore();
        return;
    }
    if (isLetter) {
        spelling_.setRemainingTime(QApplication::keyboardInputInterval());
    }
    QComboBox::keyPressEvent(event);
}

// A wheel that is turned over the screen must not change a child's record.
void PickList::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

bool PickList::focusNextPrevChild(bool next) {
    return !store() || QComboBox::focusNextPrevChild(next);
}

void PickList::choose(int index) {
    const std::string item = itemText(index).toStdString();
    const Value value = field_.type() == FieldType::Number ? Value(std::int64_t{index + 1})
                                                           : Value(std::string_view(item));
    if (std::string objection = owner_.objectionTo(field_, value, shownName(*this));
        !objection.empty()) {
        // Esc, not a typed key, takes back a choice: the line need not say so.
        if (objection.ends_with(takeBackHint)) {
            objection.resize(objection.size() - takeBackHint.size());
        }
        refusal_ = objection;
        owner_.say(refusal_);
        return;
    }
    withdrawRefusal();
    if (!owner_.storeField(field_, value)) {
        load();
    }
}

// While the list refuses it keeps the focus, so the line still holds its refusal.
void PickList::withdrawRefusal() {
    if (!refusal_.empty()) {
        refusal_.clear();
        owner_.say("");
    }
}

} // namespace zarn
