#include "shell/move_buttons.h"

namespace zarn {

MoveButtons::MoveButtons(Form& form, const std::function<void(Move)>& move)
    : form_(form), next_(form.button("Next", std::bind_front(move, Move::Next), {'N'})),
      prior_(form.button("Prior", std::bind_front(move, Move::Prior), {'I'})),
      top_(form.button("Top", std::bind_front(move, Move::Top), {'T'})),
      bottom_(form.button("Bottom", std::bind_front(move, Move::Bottom), {'B'})) {}

void MoveButtons::enableFor(Place place) {
    form_.enable(*next_, place != Place::Last);
    form_.enable(*bottom_, place != Place::Last);
    form_.enable(*prior_, place != Place::First);
    form_.enable(*top_, place != Place::First);
}

} // namespace zarn
