#pragma once

#include "core/text.h"
#include "ui/context.h"

namespace zarn {

struct MenuItem {
    std::string caption;                  ///< its first character chooses it
    std::function<void(Context&)> action; ///< none: the item is shown disabled
    std::string legend;                   ///< shown beside the button
};

/// An item as a line that sends the user to it names it: the keys that reach it from the Main Menu,
/// and its caption, "3 1 3 2 Performance Task". The last key is the digit before its caption in its
/// own menu.
struct ItemPath {
    std::string_view keys;
    std::string_view caption;

    std::string inMenu() const { return std::string(1, keys.back()) + ". " + std::string(caption); }
    std::string named() const { return std::string(keys) + " " + std::string(caption); }
};

/// A menu is a piece of data; runMenu is the one loop behind them all.
struct Menu {
    std::string title;
    std::vector<MenuItem> items;
    std::string back = "0. Return"; ///< the last button, which leaves the menu
    Row notes;                      ///< below the buttons; an empty line parts two paragraphs
    std::function<Row()> aside;     ///< notes beside the buttons, asked for at every showing
    bool ringsBell = true;          ///< on Esc
};

/// Shows the menu in the main window, and again after each item, until it is left.
void runMenu(Context& context, const Menu& menu);

} // namespace zarn
