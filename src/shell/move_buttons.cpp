/*
 * Adds the four buttons that step through records, each calling the one `move` function with its
 * own direction, and greys out those with nowhere to go.
 */
#include "shell/move_buttons.h"

namespace zarn {

MoveButtons::MoveButtons(Form& form, const std::function<void(Move)>& move)
    : form_(form), next_(form.button("Next", std::bind_front(move, Move::Next), {'N'})),
      prior_(form.button("Prior", std::bind_front(move, Move::Prior), {'I'})),
      top_(form.button("Top", std::bind_front(move, Move::Top), {'T'})),
      bottom_(form.button("Bottom", std::bind_front(move, Move::Bottom), {'B'})) {}

// First leaves Next and Bottom enabled, Last leaves Prior and Top, Between all four; any other
// place disables them all.
void MoveButtons::enableFor(Place place) {
    const bool leadsOn = place == Place::First || place == Place::Between;
    const bool leadsBack = place == Place::Last || place == Place::Between;
    form_.enable(*next_, leadsOn);
    form_.enable(*bottom_, leadsOn);
    form_.enable(*prior_, leadsBack);
    form_.enable(*top_, leadsBack);
}

} // namespace zarn
