#pragma once

#include "core/failure.h"
#include "core/path.h"

#include <QFile>

#include <cstdint>
#include <string_view>

namespace zarn {

/// The failure of a file that cannot be used: "roster.txt" + " " + `problem`.
Failure fileFailure(const Path& file, const std::string& problem);

/// The same, for one line of the file: "roster.txt, line 12: " + `problem`.
Failure lineFailure(const Path& file, std::size_t line, const std::string& problem);

/// A file read in blocks. Whatever goes wrong is a Failure that names it.
class InputFile {
public:
    explicit InputFile(const Path& path);

    const Path& path() const { return path_; }
    std::size_t size() const { return static_cast<std::size_t>(file_.size()); }

    void seek(std::size_t offset);

    /// The next `count` bytes, fewer only at the file's end. They last until the next read.
    std::string_view read(std::size_t count);

private:
    [[noreturn]] void fail() const;

    Path path_;
    QFile file_;
    std::string block_;
};

} // namespace zarn
