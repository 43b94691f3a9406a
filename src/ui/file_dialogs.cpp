/*
 * Asks for a file through QFileDialog, run modally over the top window, and hands back its path,
 * or nothing when the user cancels. A name to save goes through the extension rule twice, once as
 * it is offered and once as it comes back, because the user may have retyped it. The finished path
 * is then compared with the program's own data files, and a match ends the choice with a Failure
 * instead of a path.
 */
#include "ui/file_dialogs.h"

#include "core/failure.h"
#include "records/data_folder.h"
#include "ui/modal.h"
#include "ui/qt_text.h"

#include <QFileDialog>
#include <QOperatingSystemVersion>
#include <QStandardPaths>

namespace zarn {
namespace {

QString withExtension(QString name, std::string_view extension) {
    // A trailing space would otherwise end up before the dot: "DNQ " with "txt" becomes "DNQ.txt",
    // while "DNQ.dat" keeps the suffix it has.
    while (name.endsWith(' ')) {
        name.chop(1);
    }
    return QFileInfo(name).suffix().isEmpty() ? name + "." + toQt(extension) : name;
}

QString offeredFile(const Context& context, const QString& name) {
    if (name.mid(1, 2) != ":\\") {
        return QDir(pathToQt(context.dataFolder)).filePath(name);
    }
    if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows) {
        return QDir::fromNativeSeparators(name);
    }
    // Only the last piece of the drive path is kept, so "C:\DNQ.txt" is offered as "DNQ.txt" in
    // the documents folder, or in the home folder if the former does not exist.
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    return (documents.exists() ? documents : QDir::home()).filePath(name.section('\\', -1));
}

// By whatever road: another spelling of the folder, or a link to the file.
bool isDataFile(const Context& context, const Path& file) {
    const QFileInfo chosen(pathToQt(file));
    const QDir folder(pathToQt(context.dataFolder));
    const bool inFolder = chosen.dir().canonicalPath() == folder.canonicalPath();
    for (const std::string_view name :
         {data_folder::districtFile, data_folder::stagingFile, data_folder::lockFile}) {
        std::error_code missing;
        // The name test also catches a data file that does not exist yet; `equivalent` can only
        // match existing files, and with the error code it yields false instead of throwing.
        if ((inFolder && chosen.fileName().compare(toQt(name), Qt::CaseInsensitive) == 0) ||
            std::filesystem::equivalent(file, context.dataFolder / name, missing)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<Path> chooseFileToOpen(Context& context) {
    // Given no folder, the dialog opens in the one that was last used.
    QFileDialog dialog(topWindow(context), "Open");
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!runModal(context, dialog)) {
        return std::nullopt;
    }
    return toPath(dialog.selectedFiles().value(0));
}

std::optional<Path> chooseFileToSave(Context& context, std::string_view prompt,
                                     std::string_view defaultName, std::string_view extension) {
    const QFileInfo offered(offeredFile(context, withExtension(toQt(defaultName), extension)));
    QFileDialog dialog(topWindow(context), toQt(prompt), offered.path());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setLabelText(QFileDialog::FileName, toQt(prompt));
    dialog.selectFile(offered.fileName());
    if (!runModal(context, dialog)) {
        return std::nullopt;
    }
    const Path file = toPath(withExtension(dialog.selectedFiles().value(0), extension));
    refuseOwnDataFile(context, file);
    return file;
}

void refuseOwnDataFile(const Context& context, const Path& file) {
    if (isDataFile(context, file)) {
        throw Failure(pathText(file) + " holds Z.A.R.N.'s own data; choose another name.");
    }
}

} // namespace zarn
