#pragma once

#include "core/field.h"
#include "formats/input_file.h"

#include <functional>

namespace zarn {

/// Reads a table file (.dbf), ours or another program's, by field name: whatever the order, case,
/// width and type of its fields. Memo fields and fields of unknown types count as missing.
class TableFileReader {
public:
    /// Refuses a file that is no table file, or is shorter than its header promises.
    explicit TableFileReader(const Path& file);

    bool has(std::string_view fieldName) const;

    /// Calls `visit(Record& record, bool deleted)` for every record, in the file's order. Each is
    /// blank but for those of `fields` that the file has.
    template <class Record, class Visit>
    void forEach(const Fields<Record>& fields, const Visit& visit) {
        forEachRow(columnsOf(fields), [&](const std::vector<Value>& row, bool deleted) {
            Record record{};
            for (std::size_t i = 0; i < fields.size(); ++i) {
                fields[i].set(record, row[i]);
            }
            visit(record, deleted);
        });
    }

private:
    struct StoredField {
        std::string name; ///< in capitals
        char type = 0;
        std::size_t offset = 0;
        std::size_t width = 0;
    };

    void readFields(std::string_view descriptions);
    Failure cutShort() const;
    const StoredField* find(std::string_view fieldName) const;
    void forEachRecord(const std::function<void(std::string_view)>& visit);
    void forEachRow(const std::vector<Column>& columns,
                    const std::function<void(const std::vector<Value>&, bool deleted)>& visit);

    InputFile file_;
    std::size_t records_ = 0;
    std::size_t firstRecord_ = 0;
    std::size_t recordSize_ = 0;
    std::vector<StoredField> fields_;
};

} // namespace zarn
