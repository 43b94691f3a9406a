#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zarn {

/// The texts of one line of a file, a grid or a printed list.
using Row = std::vector<std::string>;

/// Without blanks at either end.
std::string_view trimmed(std::string_view text);

/// The first `count` characters, or all if there are fewer.
std::string_view left(std::string_view text, std::size_t count);

/// Cut, or filled with blanks, to exactly `width` characters.
std::string padded(std::string_view text, std::size_t width);

/// Whether the first `count` characters are blanks. A text reads as if blanks followed it.
inline bool beginsWithBlanks(std::string_view text, std::size_t count = 1) {
    return text.find_first_not_of(' ') >= count;
}

/// The pieces between the separators; an empty text is one empty piece.
Row split(std::string_view text, char separator);

std::string join(const Row& pieces, std::string_view separator);

/// The count and the noun, plural unless the count is 1: "1 student", "12 students".
std::string counted(std::size_t count, std::string_view noun);

/// Writes what a field of `width` characters keeps of `text` and returns its size in bytes.
/// `field` has room for three bytes a character; `text` may lie within it.
std::size_t fitToField(std::string_view text, std::size_t width, char* field);

template <class T>
concept TextLike = std::convertible_to<const T&, std::string_view>;

/// A text field of `Width` characters. Whatever is assigned is brought into the code page, has its
/// control characters turned to blanks, is cut to the width and loses its trailing blanks.
template <std::size_t Width>
class Text {
public:
    Text() = default;

    template <TextLike Source>
    Text(const Source& text) {
        *this = text;
    }

    template <TextLike Source>
    Text& operator=(const Source& text) {
        size_ = static_cast<std::uint16_t>(fitToField(text, Width, bytes_.data()));
        return *this;
    }

    std::string_view view() const { return {bytes_.data(), size_}; }
    std::string str() const { return std::string(view()); }
    operator std::string_view() const { return view(); }

    bool empty() const { return size_ == 0; }

    /// Codes and test names match by their beginning: "Yes-Moved" is a "Yes".
    bool beginsWith(std::string_view prefix) const { return view().starts_with(prefix); }

    bool operator==(const Text& other) const { return view() == other.view(); }

    template <TextLike Other>
    bool operator==(const Other& other) const {
        return view() == std::string_view(other);
    }

private:
    std::uint16_t size_ = 0;
    std::array<char, 3 * Width> bytes_{};
};

/// A text kept whole, however long, as a list keeps a file's cell to show it as the file wrote it.
/// It is brought into the code page and rid of control characters and trailing blanks as a Text
/// field is, but it is never cut.
class WholeText {
public:
    WholeText() = default;

    template <TextLike Source>
    WholeText(const Source& text) {
        *this = text;
    }

    template <TextLike Source>
    WholeText& operator=(const Source& text) {
        assign(text);
        return *this;
    }

    std::string_view view() const { return text_; }
    const std::string& str() const { return text_; }
    operator std::string_view() const { return text_; }

    bool empty() const { return text_.empty(); }
    bool beginsWith(std::string_view prefix) const { return view().starts_with(prefix); }

    bool operator==(const WholeText&) const = default;

    template <TextLike Other>
    bool operator==(const Other& other) const {
        return view() == std::string_view(other);
    }

private:
    void assign(std::string_view text);

    std::string text_;
};

} // namespace zarn
