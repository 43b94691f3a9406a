// The compact compound index (.cdx) that goes with a table file. The program never reads one; it is
// there for other programs that open a backup.
#pragma once

#include "formats/output_file.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace zarn {

/// One order of a table file's index.
struct IndexTag {
    std::string name;       ///< up to ten characters
    std::string expression; ///< the key in the table's own terms: "UPPER(lname)+grade"
    int width = 0;          ///< of a text key, up to 240 characters; 0 for a number
};

/// What a tag's expression is worth for one record. A text is filled with blanks to the tag's
/// width.
using IndexKey = std::variant<std::string, std::int64_t>;

/// Gathers the keys of a table file's records and writes them as its index.
class IndexBuilder {
public:
    explicit IndexBuilder(std::vector<IndexTag> tags);

    /// The next record's keys, one for each tag. Equal keys stay in record order.
    void add(const std::vector<IndexKey>& keys);

    void writeTo(OutputFile& output) const;

private:
    std::vector<IndexTag> tags_;
    std::vector<std::string> keys_; ///< for each tag, the records' keys end to end
};

} // namespace zarn
