// Every string in the program is UTF-8. A record holds only the characters of Windows-1252, since
// table files and workbooks carry that code page and a backup must lose nothing.
#pragma once

#include <string>
#include <string_view>

namespace zarn {

/// Takes the first character off `text`, which is not empty. A malformed byte gives U+FFFD.
char32_t takeCharacter(std::string_view& text);

void appendCharacter(std::string& text, char32_t character);

/// Windows-1252 bytes as text.
std::string fromCodePage(std::string_view bytes);

/// Text as Windows-1252, one byte a character. A character outside the code page becomes its base
/// letter, or "?"; a separate accent joins the letter before it.
std::string toCodePage(std::string_view text);

/// The text in capitals, accented letters included.
std::string upper(std::string_view text);

bool isAscii(std::string_view text);

} // namespace zarn
