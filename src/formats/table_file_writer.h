#pragma once

#include "core/value.h"
#include "formats/index_file.h"

namespace zarn {

/// Writes a table file (.dbf) and, under the same base name, its index (.cdx), in the way that
/// output_file.h shows. Neither takes its place until both are written in full.
class TableFileWriter {
public:
    /// The columns' names have up to ten characters. `today` is noted as the day of the last
    /// change.
    TableFileWriter(const Path& file, std::vector<Column> columns, std::vector<IndexTag> tags,
                    Date today);

    /// `keys` holds one key for each tag.
    void add(const std::vector<Value>& row, const std::vector<IndexKey>& keys, bool deleted);
    void finish();

private:
    OutputFile table_;
    OutputFile indexFile_;
    std::vector<Column> columns_;
    IndexBuilder index_;
    std::uint32_t records_ = 0;
    std::string record_;
};

} // namespace zarn
