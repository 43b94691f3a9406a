/*
 * Moves text between UTF-8 and the single bytes of Windows-1252, with code points as the step
 * between. takeCharacter and appendCharacter decode and encode one code point, and fromCodePage,
 * toCodePage and upper loop over them. On the way to bytes nearestByte picks a substitute for what
 * the code page lacks, so that direction can lose detail. No state is kept between calls.
 */
#include "core/code_page.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace zarn {
namespace {

constexpr char32_t malformed = 0xFFFD;

// What the bytes 0x80 to 0x9F stand for. All other bytes are their own code points.
constexpr std::u32string_view upperBlock = U"€?‚ƒ„…†‡ˆ‰Š‹Œ?Ž??‘’“”•–—˜™š›œ?žŸ";

// The base letters of the Latin characters from U+0100 and from U+1E00.
constexpr std::string_view latinExtended =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi??JjKkkLlLlLlL"
    "lLlNnNnNnnNnOoOoOo??RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs"
    "????????????????????????????????Oo?????????????Uu???????????????"
    "?????????????AaIiOoUuUuUuUuUu?AaAa????GgKkOoOo??j???Gg??NnAa????"
    "AaAaEeEeIiIiOoOoRrRrUuUuSsTt??Hh??????AaEeOoOoOoOoYy????????????";
constexpr std::string_view latinAdditional =
    "AaBbBbBbCcDdDdDdDdDdEeEeEeEeEeFfGgHhHhHhHhHhIiIiKkKkKkLlLlLlLlMm"
    "MmMmNnNnNnNnOoOoOoOoPpPpRrRrRrRrSsSsSsSsSsTtTtTtTtUuUuUuUuUuVvVv"
    "WwWwWwWwWwXxXxYyZzZzZzhtwy??????AaAaAaAaAaAaAaAaAaAaAaAaEeEeEeEe"
    "EeEeEeEeIiIiOoOoOoOoOoOoOoOoOoOoOoOoUuUuUuUuUuUuUuYyYyYyYy??????";

// The accents that may follow their letter as a character of their own.
struct Accent {
    char32_t mark;
    std::string_view letters;
    // Runs parallel to `letters`: the same place in both holds a letter and its accented form, so
    // the two must stay equally long.
    std::u32string_view joined;
};
constexpr std::array<Accent, 8> accents{{
    {0x300, "AEIOUaeiou", U"ÀÈÌÒÙàèìòù"},
    {0x301, "AEIOUYaeiouy", U"ÁÉÍÓÚÝáéíóúý"},
    {0x302, "AEIOUaeiou", U"ÂÊÎÔÛâêîôû"},
    {0x303, "ANOano", U"ÃÑÕãñõ"},
    {0x308, "AEIOUYaeiouy", U"ÄËÏÖÜŸäëïöüÿ"},
    {0x30A, "Aa", U"Åå"},
    {0x30C, "SZsz", U"ŠŽšž"},
    {0x327, "Cc", U"Çç"},
}};

// Tries the exact byte first, then the tables of base letters. So é (U+00E9) is 0xE9, € is place 0
// of upperBlock and gives 0x80, and ā (U+0101) is place 1 of latinExtended and gives "a".
char nearestByte(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        return static_cast<char>(character);
    }
    if (const auto place = upperBlock.find(character); place != std::u32string_view::npos) {
        return static_cast<char>(0x80 + place);
    }
    // The subtraction is unsigned: a character below U+0100 wraps round to a huge place, so one
    // comparison guards both ends.
    if (character - 0x100 < latinExtended.size()) {
        return latinExtended[character - 0x100];
    }
    if (character - 0x1E00 < latinAdditional.size()) {
        return latinAdditional[character - 0x1E00];
    }
    return '?';
}

// A pair that no row lists keeps its letter and loses the accent: "e" with U+0301 becomes é, "x"
// stays "x".
char withAccent(char letter, char32_t mark) {
    for (const Accent& accent : accents) {
        const auto place = accent.letters.find(letter);
        if (accent.mark == mark && place != std::string_view::npos) {
            return nearestByte(accent.joined[place]);
        }
    }
    return letter;
}

char32_t capital(char32_t letter) {
    // Capitals lie 0x20 below their small letters here. ÷ sits among them and would turn into ×.
    if ((letter >= 'a' && letter <= 'z') || (letter >= U'à' && letter <= U'þ' && letter != U'÷')) {
        return letter - 0x20;
    }
    const auto place = std::u32string_view(U"šœžÿ").find(letter);
    return place == std::u32string_view::npos ? letter : U"ŠŒŽŸ"[place];
}

} // namespace

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // A lead below 0xC2 is a stray following byte or an overlong form, and one above 0xF4 lies
    // past U+10FFFF. Only the lead has been taken so far, here and in the loop, so decoding
    // resumes at the very next byte.
    if (lead < 0xC2 || lead > 0xF4 || text.size() < following) {
        return malformed;
    }
    // Keeps the lead's share of the bits. For é, C3 A9: 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 is
    // 0xE9.
    char32_t character = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) {
            return malformed;
        }
        character = character << 6 | (byte & 0x3F);
    }
    text.remove_prefix(following);
    return character;
}

void appendCharacter(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    int following = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // Cut to a byte, the shifted 0xFF80 is the mark of the length: 0xC0, 0xE0 or 0xF0 for one, two
    // or three following bytes.
    text += static_cast<char>(0xFF80 >> following | character >> 6 * following);
    while (following-- > 0) {
        text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
    }
}

std::string fromCodePage(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const unsigned char byte : bytes) {
        appendCharacter(text, byte >= 0x80 && byte < 0xA0 ? upperBlock[byte - 0x80] : byte);
    }
    return text;
}

std::string toCodePage(std::string_view text) {
    if (isAscii(text)) {
        return std::string(text);
    }
    std::string bytes;
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        // These are the combining marks. One at the very start has no letter to join and ends as
        // "?".
        if (character >= 0x300 && character < 0x370 && !bytes.empty()) {
            bytes.back() = withAccent(bytes.back(), character);
        } else {
            bytes += nearestByte(character);
        }
    }
    return bytes;
}

std::string upper(std::string_view text) {
    std::string capitals;
    while (!text.empty()) {
        appendCharacter(capitals, capital(takeCharacter(text)));
    }
    return capitals;
}

bool isAscii(std::string_view text) {
    // Whole files pass through here, so it looks at eight bytes at a time.
    std::uint64_t seen = 0;
    for (; text.size() >= sizeof seen; text.remove_prefix(sizeof seen)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data(), sizeof word);
        seen |= word;
    }
    for (const unsigned char byte : text) {
        seen |= byte;
    }
    // A top bit set in any byte stays set through the ORs, so one test at the end is enough. An
    // empty text counts as ASCII.
    return (seen & 0x8080'8080'8080'8080) == 0;
}

} // namespace zarn
