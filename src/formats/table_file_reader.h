#pragma once

#include "core/field.h"
#include "formats/input_file.h"

#include <functional>
#include <span>

namespace zarn {

/// Reads a table file (.dbf), ours or another program's, by field name: whatever the order, case,
/// width and type of its fields. Memo fields and fields of unknown types count as missing.
class TableFileReader {
public:
    /// Refuses a file that is no table file, or is shorter than its header promises.
    explicit TableFileReader(const Path& file);

    bool has(std::string_view fieldName) const;

    /// The field's name as the file spells it; empty where the file lacks the field.
    std::string titleOf(std::string_view fieldName) const;

    /// Whether this program wrote the file from `columns`: in its own version, flags and code page,
    /// with those fields and no other, in their order, each under its name with the type and width
    /// that it is written in. A program that saves the file again sets its own flags.
    bool isWrittenFrom(const std::vector<Column>& columns) const;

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

    /// What a record holds in some fields, as text that any reader of a value can take: a text
    /// without its padding, a number as it was written, a date as mm/dd/yyyy, a logical value as
    /// its letter. A field that the file lacks, or leaves empty, is an empty text. The texts last
    /// during the visit only.
    struct Cells {
        std::span<const std::string_view> texts; ///< in the order of the names asked for
        bool deleted = false;
        std::size_t record = 0; ///< counted from 1, in the file's order
    };

    /// Calls `visit(cells)` for every record, in the file's order, with the texts of `fieldNames`.
    void forEachAsText(const std::vector<std::string>& fieldNames,
                       const std::function<void(const Cells&)>& visit);

private:
    struct StoredField {
        std::string name;  ///< in capitals
        std::string title; ///< as the file spells it
        char type = 0;
        std::size_t offset = 0;
        std::size_t width = 0;
        std::size_t decimals = 0;
    };

    void readFields(std::string_view descriptions);
    Failure cutShort() const;
    const StoredField* find(std::string_view fieldName) const;
    void forEachRecord(const std::function<void(std::string_view)>& visit);
    void forEachRow(const std::vector<Column>& columns,
                    const std::function<void(const std::vector<Value>&, bool deleted)>& visit);

    InputFile file_;
    std::string writer_; ///< the version, the flags and the code page's mark
    std::size_t records_ = 0;
    std::size_t firstRecord_ = 0;
    std::size_t recordSize_ = 0;
    std::vector<StoredField> fields_;
};

} // namespace zarn
