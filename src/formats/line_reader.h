#pragma once

#include "formats/input_file.h"

#include <QStringConverter>

#include <optional>

namespace zarn {

/// No row of a real file comes near this size; the limit keeps a wrong file out of memory.
inline constexpr std::size_t longestRow = 4 << 20;

/// The lines of a text file as UTF-8, whatever its encoding and its line ends: UTF-8, UTF-16 with
/// a byte-order mark, or else Windows-1252. A file that is not text is refused.
class LineReader {
public:
    explicit LineReader(const Path& file);

    /// The next line without its end, or nothing after the last. It lasts until the next call.
    std::optional<std::string_view> next();

    /// Of the line last read, counting from 1.
    std::size_t number() const { return number_; }

private:
    enum class Encoding { Utf8, Utf16, CodePage };

    bool holdsOnlyUtf8();
    bool readBlock();
    std::size_t findLineEnd(std::size_t from) const;
    std::string_view decoded(std::string_view line);

    InputFile file_;
    Encoding encoding_ = Encoding::Utf8;
    QStringDecoder fromUtf16_{QStringConverter::Utf16};
    QStringEncoder toUtf8_{QStringConverter::Utf8};
    std::string buffer_;
    std::size_t start_ = 0; ///< of what has not been handed out of `buffer_`
    std::string converted_;
    std::size_t number_ = 0;
};

} // namespace zarn
