#pragma once

#include "formats/output_file.h"

#include <functional>

namespace zarn {

/// Writes an OLE2 compound file, the container of a workbook, around its one stream.
/// `writeStream` writes exactly `streamSize` bytes to `output`.
void writeCompoundFile(OutputFile& output, std::string_view streamName, std::size_t streamSize,
                       const std::function<void()>& writeStream);

} // namespace zarn
