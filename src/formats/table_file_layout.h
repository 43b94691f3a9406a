// A table file (.dbf) is a header, a description of each field, an end mark, and then the records:
// each a deletion mark and the fields at their full widths.
#pragma once

#include <cstddef>
#include <string_view>

namespace zarn::dbf {

inline constexpr std::size_t headerSize = 32;
inline constexpr std::size_t recordCountAt = 4;
inline constexpr std::size_t firstRecordAt = 8;
inline constexpr std::size_t recordSizeAt = 10;
inline constexpr std::size_t flagsAt = 28;
inline constexpr std::size_t codePageAt = 29;

inline constexpr std::size_t descriptionSize = 32;
inline constexpr std::size_t typeAt = 11; ///< after the name, which a zero byte ends
inline constexpr std::size_t widthAt = 16;
inline constexpr char endOfDescriptions = '\x0D';

inline constexpr char deletionMark = '*';

/// What this program writes: its version, the flags of a table with an index file beside it, the
/// mark of its code page (Windows-1252), and the letter of each FieldType, in its order.
inline constexpr char version = 0x03;
inline constexpr char hasIndex = 0x01;
inline constexpr char windows1252 = 0x03;
inline constexpr std::string_view typeLetters = "CNDL";

} // namespace zarn::dbf
