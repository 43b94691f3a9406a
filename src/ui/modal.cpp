#include "ui/modal.h"

#include "ui/frame.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace zarn {

QWidget* topWindow(const Context& context) {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : &context.frame;
}

// A window manager would move the keyboard by itself, but not every display has one.
bool runModal(const Context& context, QDialog& dialog) {
    context.frame.forgetTypedKeys();
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.activateWindow(); });
    const bool accepted = dialog.exec() == QDialog::Accepted;
    topWindow(context)->activateWindow();
    return accepted;
}

} // namespace zarn
