#pragma once

#include "ui/context.h"

namespace zarn {

/// The Form A front end: stamps the newly identified, asks for the reporter's details, lets the
/// user adjust the screened totals, and prints the form as often as it is asked to.
void selectnn(Context& context);

} // namespace zarn
