#pragma once

#include "ui/context.h"

class QDialog;
class QWidget;

namespace zarn {

/// The window that a new one opens above: the topmost modal window, or the frame.
QWidget* topWindow(const Context& context);

/// Shows the dialog until it closes, hands the keyboard back, and returns whether it was accepted.
bool runModal(const Context& context, QDialog& dialog);

} // namespace zarn
