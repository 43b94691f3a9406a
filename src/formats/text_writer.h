#pragma once

#include "core/value.h"
#include "formats/output_file.h"

#include <vector>

namespace zarn {

/// All are written in Windows-1252 with CRLF, and logical values as T or F.
enum class TextForm {
    Delimited,  ///< commas, texts in quotes, dates as yyyymmdd
    Csv,        ///< the same under a line of lower-case field names, dates as mm/dd/yyyy
    FixedWidth, ///< every field at its width, numbers to the right, dates as yyyymmdd
};

/// Writes a text file, a line for each row, in the way that output_file.h shows.
class TextWriter {
public:
    TextWriter(const Path& file, std::vector<Column> columns, TextForm form);

    void add(const std::vector<Value>& row);
    void finish();

private:
    void appendDelimited(const Value& value);

    OutputFile output_;
    std::vector<Column> columns_;
    TextForm form_;
    std::string line_;
};

} // namespace zarn
