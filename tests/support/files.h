#pragma once

#include "core/path.h"

#include <string_view>

namespace zarn {

/// A folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Path& path() const { return path_; }
    Path operator/(std::string_view name) const { return path_ / name; }

    /// Makes a file of exactly these bytes.
    Path write(std::string_view name, std::string_view bytes) const;

private:
    Path path_;
};

std::string contentsOf(const Path& file);

/// A file of the project, such as "examples/roster.txt".
Path projectFile(std::string_view relative);

/// The text as a spreadsheet saves "Unicode text": UTF-16 behind a byte-order mark, low byte first
/// unless told otherwise.
std::string unicodeText(std::string_view utf8, bool lowByteFirst = true);

} // namespace zarn
