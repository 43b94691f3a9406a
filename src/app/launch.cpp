/*
 * Opens the window first, so that there is a place to show why a folder cannot be used. Everything
 * that may fail then runs inside the message line's attempt; if that reports failure, a page with
 * nothing but a Quit button takes the menu's place.
 */
#include "app/launch.h"

#include "app/main_menu.h"
#include "app/start_up.h"
#include "ui/frame.h"
#include "ui/message_line.h"
#include "ui/theme.h"

#include <QBoxLayout>
#include <QPushButton>

#include <iostream>

namespace zarn {
namespace {

// Stands in the Main Menu's place, above the line that says why there is none.
void refuseToStart(Frame& frame) {
    auto page = std::make_unique<QWidget>();
    auto* quit = new QPushButton("0. Quit Z.A.R.N.");
    quit->setObjectName("menuItem");
    quit->setAutoDefault(true);
    QObject::connect(quit, &QPushButton::clicked, &frame, &Frame::close);
    page->setFocusProxy(quit);

    auto* layout = new QVBoxLayout(page.get());
    layout->setSpacing(18);
    layout->addWidget(makeLabel("Z.A.R.N. cannot start", Tone::Large));
    layout->addWidget(quit);
    frame.ask(std::move(page));
}

} // namespace

bool launch(const Path& folder, const std::function<Date()>& calendar) {
    Frame frame;
    frame.show();
    frame.activateWindow();

    const bool ran = frame.line().attempt([&] {
        // The lock is taken before the store is opened and, being declared first, is released
        // after the store has closed.
        const FolderLock lock(folder);
        Store store(folder);
        ProgramValues values = startUp(store, calendar());
        Context context{frame, store, values, folder, calendar};
        mainMenu(context);
    });
    if (!ran) {
        // The reason also goes to the error stream, for whoever started the program from a
        // terminal.
        std::cerr << frame.line().text().toStdString() << '\n';
        refuseToStart(frame);
    }
    return ran;
}

} // namespace zarn
