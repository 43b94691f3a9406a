#pragma once

#include "ui/control.h"

#include <QCheckBox>

namespace zarn {

/// A T/F field. T or Y makes it true; F, N or a blank makes it false; a click turns it over.
class LogicalField : public QCheckBox, public Control {
public:
    LogicalField(ControlOwner& owner, bool& field);

    QWidget& widget() override { return *this; }
    void load() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void set(bool value);

    ControlOwner& owner_;
    bool& field_;
};

} // namespace zarn
