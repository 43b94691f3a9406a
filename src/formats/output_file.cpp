#include "formats/output_file.h"

#include "formats/input_file.h"

namespace zarn {
namespace {

Failure notWritten(const Path& file, const std::string& reason) {
    return fileFailure(file, "could not be written (" + reason + ").");
}

// Qt calls a full disk a resource error; one in opening is too many open files. The room left is
// asked while the unfinished file still takes its share.
bool isFull(const QFileDevice& device, const Path& file) {
    const QFileDevice::FileError error = device.isOpen() ? device.error() : QFileDevice::NoError;
    return metFullDisk(file, error == QFileDevice::ResourceError, error == QFileDevice::WriteError);
}

} // namespace

OutputFile::OutputFile(const Path& path)
    : path_(path), file_(QString::fromStdString(pathText(path))) {
    if (file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return;
    }
    std::error_code ignored;
    if (path.has_parent_path() && !std::filesystem::is_directory(path.parent_path(), ignored)) {
        throw notWritten(path, "there is no folder " + pathText(path.parent_path()));
    }
    throw failure(file_);
}

void OutputFile::write(std::string_view bytes) {
    pending_ += bytes;
    if (pending_.size() >= blockSize) {
        flush();
    }
}

void OutputFile::overwrite(std::size_t offset, std::string_view bytes) {
    flush();
    const qint64 end = file_.pos();
    check(file_.seek(static_cast<qint64>(offset)));
    pending_ = bytes;
    flush();
    check(file_.seek(end));
}

void OutputFile::flush() {
    writeFully(file_, pending_);
    pending_.clear();
}

void OutputFile::writeFully(QFileDevice& device, std::string_view bytes) const {
    // A write that stops short has met a full disk, but only the next one hears why.
    while (!bytes.empty()) {
        const qint64 written = device.write(bytes.data(), std::ssize(bytes));
        if (written <= 0) {
            throw failure(device);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void OutputFile::commit() {
    flush();
    check(file_.commit());
}

Failure OutputFile::failure(const QFileDevice& device) const {
    if (isFull(device, path_)) {
        return fileFailure(path_, "could not be written: the disk is full.");
    }
    return notWritten(path_, device.errorString().toStdString());
}

void OutputFile::check(bool succeeded) const {
    if (!succeeded) {
        throw failure(file_);
    }
}

} // namespace zarn
