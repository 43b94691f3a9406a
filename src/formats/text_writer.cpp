/*
 * Turns rows of values into lines of text in one of three forms. The constructor writes a line of
 * names for `Csv` alone; `add` builds each line in the reused buffer `line_`, at fixed widths or
 * value by value through `appendDelimited`. `finish` commits the output and belongs after the last
 * row.
 */
#include "formats/text_writer.h"

#include "core/text.h"
#include "formats/bytes.h"

namespace zarn {
namespace {

constexpr std::string_view lineEnd = "\r\n";

void appendQuoted(std::string& line, std::string_view text) {
    line += '"';
    if (!text.empty()) {
        std::string spare;
        // Trailing blanks go and inner quotes are doubled, so that 5" becomes "5""". In a text of
        // blanks alone the search gives npos, which plus 1 wraps to 0 and leaves "".
        for (const char byte : inCodePage(text.substr(0, text.find_last_not_of(' ') + 1), spare)) {
            if (byte == '"') {
                line += '"';
            }
            line += byte;
        }
    }
    line += '"';
}

} // namespace

TextWriter::TextWriter(const Path& file, std::vector<Column> columns, TextForm form)
    : output_(file), columns_(std::move(columns)), form_(form) {
    if (form_ == TextForm::Csv) {
        Row names;
        for (const Column& column : columns_) {
            names.push_back(QString::fromStdString(column.name).toLower().toStdString());
        }
        output_.write(toCodePage(join(names, ",")).append(lineEnd));
    }
}

void TextWriter::add(const std::vector<Value>& row) {
    line_.clear();
    if (form_ == TextForm::FixedWidth) {
        appendFixedWidth(line_, columns_, row);
    } else {
        for (const Value& value : row) {
            // The address tells the first value, which takes no comma before it.
            if (&value != row.data()) {
                line_ += ',';
            }
            appendDelimited(value);
        }
    }
    output_.write(line_.append(lineEnd));
}

void TextWriter::appendDelimited(const Value& value) {
    if (const auto* text = std::get_if<std::string_view>(&value)) {
        appendQuoted(line_, *text);
    } else if (const auto* date = std::get_if<Date>(&value)) {
        line_ += form_ == TextForm::Csv ? date->text() : date->compact();
    } else {
        line_ += toText(value);
    }
}

void TextWriter::finish() {
    output_.commit();
}

} // namespace zarn
