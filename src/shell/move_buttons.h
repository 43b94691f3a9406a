#pragma once

#include "shell/browsing.h"
#include "ui/form.h"

namespace zarn {

/// "Next", "Prior", "Top" and "Bottom", added to a form's bar.
class MoveButtons {
public:
    MoveButtons(Form& form, const std::function<void(Move)>& move);

    /// Disables the two that lead nowhere from `place`.
    void enableFor(Place place);

private:
    Form& form_;
    QPushButton* next_;
    QPushButton* prior_;
    QPushButton* top_;
    QPushButton* bottom_;
};

} // namespace zarn
