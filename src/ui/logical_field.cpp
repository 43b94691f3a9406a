/*
 * Shows a bool as a check box labelled with its own value and turns keys and clicks into stores
 * through the owner. Both ways of changing it meet in set.
 */
#include "ui/logical_field.h"

#include "ui/qt_text.h"

#include <QKeyEvent>

namespace zarn {

LogicalField::LogicalField(ControlOwner& owner, bool& field) : owner_(owner), field_(field) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QCheckBox::clicked, this, [this](bool checked) { set(checked); });
    LogicalField::load();
    setMinimumWidth(QCheckBox::sizeHint().width() + 4); // T and F differ in width
}

void LogicalField::load() {
    setChecked(field_);
    setText(toQt(toText(field_)));
}

void LogicalField::keyPressEvent(QKeyEvent* event) {
    // The event stays accepted, so the key goes no further.
    if (event->modifiers().testAnyFlags(Qt::AltModifier | Qt::ControlModifier)) {
        return;
    }
    switch (event->key()) {
    case Qt::Key_T:
    case Qt::Key_Y:
        set(true);
        break;
    case Qt::Key_F:
    case Qt::Key_N:
    case Qt::Key_Space:
        set(false);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        owner_.advanceFrom(*this);
        break;
    case Qt::Key_Escape:
        // Ignoring the event hands Esc to the parent widget.
        event->ignore();
        break;
    default: // as in any entry, a letter is no hot key here
        break;
    }
}

void LogicalField::set(bool value) {
    owner_.storeField(field_, value);
    // Runs whatever storeField returned, so the box shows what the field holds, even where a click
    // had already toggled it.
    load();
}

} // namespace zarn
