/*
 * Turns the error returns of a QFile into thrown Failures that carry the file's bare name, and
 * hands out blocks from one buffer that the next read overwrites.
 */
#include "formats/input_file.h"

namespace zarn {

Failure fileFailure(const Path& file, const std::string& problem) {
    return Failure(pathText(file.filename()) + " " + problem);
}

Failure lineFailure(const Path& file, std::size_t line, const std::string& problem) {
    return Failure(pathText(file.filename()) + ", line " + std::to_string(line) + ": " + problem);
}

InputFile::InputFile(const Path& path) : path_(path), file_(path) {
    if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        fail();
    }
}

void InputFile::seek(std::size_t offset) {
    if (!file_.seek(static_cast<qint64>(offset))) {
        fail();
    }
}

std::string_view InputFile::read(std::size_t count) {
    block_.resize(count);
    const qint64 size = file_.read(block_.data(), static_cast<qint64>(count));
    if (size < 0) {
        fail();
    }
    // At the file's end `size` is less than `count`, down to 0; the view leaves out the rest of
    // the buffer.
    return {block_.data(), static_cast<std::size_t>(size)};
}

void InputFile::fail() const {
    throw fileFailure(path_, "could not be read (" + file_.errorString().toStdString() + ").");
}

} // namespace zarn
