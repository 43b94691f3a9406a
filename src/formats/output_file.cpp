#include "formats/output_file.h"

#include "formats/input_file.h"

namespace zarn {
namespace {

Failure notWritten(const Path& file, const std::string& reason) {
    return fileFailure(file, "could not be written (" + reason + ").");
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
    check(file_.write(pending_.data(), std::ssize(pending_)) == std::ssize(pending_));
    pending_.clear();
}

void OutputFile::commit() {
    flush();
    check(file_.commit());
}

Failure OutputFile::failure(const QIODevice& device) const {
    return notWritten(path_, device.errorString().toStdString());
}

void OutputFile::check(bool succeeded) const {
    if (!succeeded) {
        throw failure(file_);
    }
}

} // namespace zarn
