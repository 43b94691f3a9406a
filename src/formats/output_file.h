// Every writer of this room has one shape:
//
//     WorkbookWriter workbook(file, columnsOf(fields));
//     store.gtdata.forEach(query, [&](const Student& s) { workbook.add(valuesOf(fields, s)); });
//     workbook.finish();
//
// A row holds one value for each column, of the column's type. Only `finish` puts the file in
// place; until then, and after any Failure, an earlier file of that name is whole.
#pragma once

#include "core/failure.h"
#include "core/path.h"

#include <QSaveFile>

#include <string_view>

namespace zarn {

/// A file that is written beside its place and takes that place in one step.
class OutputFile {
public:
    /// How much is worth gathering before it goes to the system.
    static constexpr std::size_t blockSize = 256 << 10;

    explicit OutputFile(const Path& path);

    const Path& path() const { return path_; }

    void write(std::string_view bytes);

    /// Replaces bytes that were written before; `write` still goes on at the end.
    void overwrite(std::size_t offset, std::string_view bytes);

    /// Hands all that was written to the system, so that a full disk shows now.
    void flush();

    void commit();

    /// Writes all of `bytes` to `device`, which must be unbuffered: this file, or one that it is
    /// made from. Fails as this file.
    void writeFully(QFileDevice& device, std::string_view bytes) const;

    /// That this file could not be written, because of what went wrong on `device`: this file or
    /// one that it is made from.
    Failure failure(const QFileDevice& device) const;

private:
    void check(bool succeeded) const;

    Path path_;
    QSaveFile file_;
    std::string pending_;
};

} // namespace zarn
