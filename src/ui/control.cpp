/*
 * Stores a control's shown name as a dynamic property on the widget itself.
 */
#include "ui/control.h"

#include "ui/qt_text.h"

#include <QVariant>
#include <QWidget>

namespace zarn {

namespace {

constexpr const char* shownNameProperty = "shownName";

} // namespace

void setShownName(QWidget& control, std::string_view name) {
    control.setProperty(shownNameProperty, toQt(name));
}

std::string shownName(const QWidget& control) {
    const QVariant name = control.property(shownNameProperty);
    // A name set to empty still counts; the accessible name serves only where none was set.
    return (name.isValid() ? name.toString() : control.accessibleName()).toStdString();
}

} // namespace zarn
