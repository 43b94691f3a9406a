/*
 * Walks the whole menu tree as a user would, by pressing keys, and sorts out the items that lead
 * nowhere. Reading the menu in front gives a title and its items, and the walk presses each item's
 * key and reads again: the same title means that nothing opened, another title is a submenu to
 * descend into, and an empty title is a window to close. After each item the walk must stand in
 * the menu it started from, or the keys that follow would go to the wrong place. The test then
 * compares the two collected lists, in the order of the walk, with the captions expected.
 */
#include "app/launch.h"
#include "support/screen_fixture.h"
#include "ui/frame.h"

#include <QLabel>
#include <QPushButton>

namespace zarn {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct ShownItem {
    std::string caption;
    bool enabled;
};

struct ShownMenu {
    std::string title; ///< empty while another window stands in front
    std::vector<ShownItem> items;
};

// Reads the menu from its widgets. When no Frame is seen the title stays empty and there are no
// items, which the walk takes as a sign that another window is in front.
ShownMenu menuInFront(User& user) {
    ShownMenu menu;
    user.look([&](QWidget& window) {
        if (!dynamic_cast<Frame*>(&window)) {
            return;
        }
        // A frame needs a child named "card" with a label and at least one button, since the title
        // is read and the last button dropped without a check.
        const auto* card = window.findChild<QWidget*>("card");
        menu.title = card->findChild<QLabel*>()->text().toStdString();
        for (const auto* button : card->findChildren<QPushButton*>()) {
            menu.items.push_back({button->text().toStdString(), button->isEnabled()});
        }
        menu.items.pop_back(); // the way back
    });
    return menu;
}

/// Chooses every item of every menu, and closes whatever window it opens.
struct MenuWalk {
    Row disabled;
    Row withoutWindow;

    // Goes depth first: a submenu is walked to its end before the next item of this one. The menu
    // is read once, before any key is pressed.
    void through(User& user, const std::string& keyOfMenu = "") {
        const ShownMenu menu = menuInFront(user);
        for (const auto& [caption, enabled] : menu.items) {
            const std::string name = menu.title + ": " + caption;
            SCOPED_TRACE(name);
            // The key is the caption's first character, so "7. Performance Task Export" is chosen
            // with "7".
            const std::string key = caption.substr(0, 1);
            user.press(key);
            const std::string reached = menuInFront(user).title;
            // An unchanged title is no fault in itself. It puts the item in one of the two lists,
            // by whether its button was enabled.
            if (reached == menu.title) {
                (enabled ? withoutWindow : disabled).push_back(name);
            } else if (!reached.empty()) {
                through(user, key);
                user.press("0");
            }
            // An item may leave several windows stacked. The limit of three keeps a window that
            // will not close from holding the walk forever, and the check of the title below then
            // reports it.
            for (int windows = 0; windows < 3 && menuInFront(user).title.empty(); ++windows) {
                user.clickCloseBox();
            }
            EXPECT_THAT(user.line(), AnyOf(IsEmpty(), HasSubstr("was not run"),
                                           HasSubstr("nothing was changed")));
            if (caption == "7. Performance Task Export") {
                user.press(keyOfMenu); // declining it leaves its menu
            }
            // A failure here ends only this level of the walk, since the assertion returns from
            // this call alone.
            ASSERT_EQ(menuInFront(user).title, menu.title);
        }
    }
};

using MenuTree = DistrictTest;

TEST_F(MenuTree, EveryItemActsButThoseThatSayTheyAreDisabled) {
    MenuWalk walk;
    drive([this] { launch(folder.path(), [this] { return today; }); },
          [&](User& user) { walk.through(user); });

    EXPECT_THAT(walk.disabled,
                ElementsAre("Import Aptitude Test Results: 2. *DAS*",
                            "Import Aptitude Test Results: 6. *SB5*",
                            "Import Aptitude Test Results: 7. *WISC-V*",
                            "Import Aptitude Test Results: 8. *WJ-IV-COG*",
                            "SC Ready Selection: 1.SC Ready May 2026 (not enabled)",
                            "Artistic Mass Update/Change Menu: 2. *Update GT Model",
                            "Artistic Mass Update/Change Menu: 3. *Update Screening Team"));
    // These open no window: some work without a question, the resets and clearings find nothing
    // to clear here, and one only rings the bell.
    EXPECT_THAT(walk.withoutWindow,
                ElementsAre("Maintenance Menu: 2. ReIndex", "Tools Menu: 1. Fix DBF Error",
                            "Reset Fields Menu: 1. Reset Flag Field",
                            "Reset Fields Menu: 2. Reset All Wildcards",
                            "Clear All Artistic Information Menu: 1. Dance",
                            "Clear All Artistic Information Menu: 2. Drama",
                            "Clear All Artistic Information Menu: 3. Music",
                            "Clear All Artistic Information Menu: 4. Visual Arts",
                            "Clear GPA Options: 1. Delete all GPAs <3.75",
                            "Clear GPA Options: 2. Disabled",
                            "Tools Menu: 8. Remove Duplicate Tests"));
}

} // namespace
} // namespace zarn
