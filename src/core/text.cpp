/*
 * Cleans, cuts, pads and splits the texts that records and files hold. Widths count characters and
 * not bytes: left and padded tell characters by their UTF-8 lead bytes, while fitToField cuts in
 * the code page. Both kinds of text field are filled through fitToField, which writes into the
 * caller's buffer and returns the bytes to keep.
 */
#include "core/text.h"

#include "core/code_page.h"

#include <algorithm>

namespace zarn {
namespace {

// A byte of the form 10xxxxxx continues a character in UTF-8: "é" is C3 A9, and only C3 begins
// one.
bool beginsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

std::string_view withoutTrailingBlanks(std::string_view text) {
    // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, so the result is
    // empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::size_t copyWithoutControls(std::string_view text, char* field) {
    std::size_t size = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cast matters where char is signed: without it the bytes of an accented letter would
        // be negative and turn into blanks.
        const bool isBlank = static_cast<unsigned char>(text[i]) <= ' ';
        field[i] = isBlank ? ' ' : text[i];
        // The size ends after the last byte that isn't blank, so "ab", a tab and a space give 2.
        // Each byte is read before its place is written, which lets the text lie within the field.
        size = isBlank ? size : i + 1;
    }
    return size;
}

} // namespace

std::string_view trimmed(std::string_view text) {
    // A text of blanks gives npos here, and removing more than the text holds would be undefined,
    // hence the smaller of the two.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return withoutTrailingBlanks(text);
}

std::string_view left(std::string_view text, std::size_t count) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cut falls where character count + 1 begins, so the last one kept has all its bytes.
        if (beginsCharacter(text[i]) && count-- == 0) {
            return text.substr(0, i);
        }
    }
    return text;
}

std::string padded(std::string_view text, std::size_t width) {
    std::string result(left(text, width));
    // The text has been cut to the width already, so the subtraction can't go below zero.
    result.append(width - std::ranges::count_if(result, beginsCharacter), ' ');
    return result;
}

Row split(std::string_view text, char separator) {
    Row pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        // Empty pieces are kept: "a,,b," gives "a", "", "b" and "".
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            return pieces;
        }
        text.remove_prefix(end + 1);
    }
}

std::string join(const Row& pieces, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        text.append(i == 0 ? "" : separator).append(pieces[i]);
    }
    return text;
}

std::string counted(std::size_t count, std::string_view noun) {
    return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

std::size_t fitToField(std::string_view text, std::size_t width, char* field) {
    if (text.empty()) {
        return 0;
    }
    // One byte more, since an accent just beyond the width still belongs to the last letter.
    if (isAscii(text.substr(0, width + 1))) {
        return copyWithoutControls(text.substr(0, width), field);
    }
    return copyWithoutControls(fromCodePage(toCodePage(text).substr(0, width)), field);
}

void WholeText::assign(std::string_view text) {
    // A character of the code page takes three bytes at most, and the text has no more characters
    // than bytes.
    std::string kept(3 * text.size(), ' ');
    // The text's own byte count serves as the width, so nothing is cut.
    kept.resize(fitToField(text, text.size(), kept.data()));
    text_ = std::move(kept);
}

} // namespace zarn
