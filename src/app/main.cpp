/*
 * Uses the current directory as the data folder and passes the date as a function, so that it can
 * be asked again later.
 */
#include "app/launch.h"
#include "ui/qt_text.h"
#include "ui/theme.h"

#include <QApplication>
#include <QDate>
#include <QDir>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    zarn::applyTheme();

    const auto calendar = [] {
        const QDate today = QDate::currentDate();
        return zarn::Date(today.year(), today.month(), today.day());
    };
    return zarn::launch(zarn::toPath(QDir::currentPath()), calendar) ? 0 : 1;
}
