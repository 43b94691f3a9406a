/*
 * Turns the text of a cell into the standard text of a field's value, or into a reason for
 * refusing it. readValue is the way in: it switches on the field's kind and hands the cell to one
 * reader, which gives a value, an empty Reading for a blank cell, or a refusal. Code lists are
 * matched through squeezed, and widths are checked in fitting. whatFieldTakes switches on the same
 * kinds to explain a refusal, so a change to what a reader accepts belongs in both. The school
 * list, the district and the test come in with ReadingGround.
 */
#include "records/field_reading.h"

#include "core/code_page.h"
#include "records/code_tables.h"
#include "records/reporting_year.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace zarn {
namespace {

using Read = Reading<std::string>;

constexpr std::size_t none = std::string_view::npos;

// An empty text is not digits. schoolNumberIn relies on this: "12-34-" without its district leaves
// nothing, and is refused instead of becoming "000".
bool isDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == none;
}

// An empty text passes, so readCapitals deals with a blank cell first. The cast is needed because
// isalnum is undefined for a negative char.
bool isAlphanumeric(std::string_view text) {
    return std::ranges::all_of(
        text, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// The characters that the field keeps of the text, once blanks after it are set aside.
std::size_t charactersOf(std::string_view text) {
    // For a text of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // count is 0. Counting follows the conversion because the text may have another number of
    // bytes before it.
    return toCodePage(text.substr(0, text.find_last_not_of(' ') + 1)).size();
}

// Without blanks and capitals, so that codes match "case and blanks aside".
std::string squeezed(std::string_view text) {
    // The letters come out as capitals, so "e ela" gives "EELA", and whatever is compared with the
    // result must be in capitals without blanks too.
    std::string letters;
    for (const char c : upper(text)) {
        if (c != ' ') {
            letters += c;
        }
    }
    return letters;
}

// Blanks at the end do not count toward the width, but they are not removed here either: the text
// goes on as it came.
Read fitting(std::string text, const Column& field) {
    if (charactersOf(text) > static_cast<std::size_t>(field.width)) {
        return Read::refused(tooLong);
    }
    return Read::of(std::move(text));
}

// A text keeps the blanks before it, which a padded name may mean, unless it was padded at both
// ends by whatever wrote it, or is as short as a code.
Read readText(std::string_view cell, const Column& field) {
    constexpr int widestCode = 4;
    // In a field of 20, " Ann " is read as "Ann" but " Ann" keeps its blank; in a field of four or
    // fewer the blank goes in both cases. The size is tested first because front and back need a
    // cell that is not empty.
    const bool isPadded =
        field.width <= widestCode || (cell.size() > 1 && cell.front() == ' ' && cell.back() == ' ');
    std::string_view text = isPadded ? trimmed(cell) : cell;
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    return text.empty() ? Read{} : fitting(std::string(text), field);
}

Read readNumber(std::string_view cell, const Column& field, std::string_view reason) {
    // The caller's reason replaces readId's, so that a count is refused as a number and not as an
    // ID. The value passes through an integer, so zeros before it are not kept.
    const Reading<std::int64_t> number = readId(cell, static_cast<std::size_t>(field.width));
    if (number.isRefused()) {
        return Read::refused(reason);
    }
    return number.value ? Read::of(std::to_string(*number.value)) : Read{};
}

Read readGradeText(std::string_view cell) {
    const Reading<GradeValue> grade = readGrade(cell);
    if (grade.isRefused()) {
        return Read::refused(grade.reason);
    }
    return grade.value ? Read::of(grade.value->text) : Read{};
}

// A GPA is written "9.99": decimals beyond the second are dropped, as every road has dropped them.
Read readGpaText(std::string_view cell, const Column& field) {
    Reading<std::string> gpa = readGpa(cell);
    // No value means an empty cell or a refusal, and both go back as they are.
    if (!gpa.value) {
        return gpa;
    }
    // At a width of 4, "3.857" becomes "3.85": it is cut, not rounded, and not refused as too
    // long.
    return Read::of(std::string(left(*gpa.value, static_cast<std::size_t>(field.width))));
}

Read readLogical(std::string_view cell) {
    const std::string word = squeezed(bareCell(cell));
    if (word.empty()) {
        return {};
    }
    // The words are in capitals because squeezed has raised the cell's letters, so "yes" and ".t."
    // match as well. Whatever the spelling, the value is "T" or "F".
    constexpr std::array yes{"T", "TRUE", "Y", "YES", ".T."};
    constexpr std::array no{"F", "FALSE", "N", "NO", ".F."};
    if (std::ranges::find(yes, word) != yes.end()) {
        return Read::of("T");
    }
    return std::ranges::find(no, word) != no.end() ? Read::of("F") : Read::refused(notLogical);
}

Read readDateText(std::string_view cell) {
    const Reading<Date> date = readDate(cell);
    if (date.isRefused()) {
        return Read::refused(date.reason);
    }
    return date.value ? Read::of(date.value->text()) : Read{};
}

Read readSchoolCodeText(std::string_view cell, const ReadingGround& ground) {
    const Reading<SchoolCode> code = readSchoolCode(cell, ground.schools);
    if (code.isRefused()) {
        return Read::refused(code.reason);
    }
    return code.value ? Read::of(code.value->str()) : Read{};
}

// The number of one of the district's schools, as the roster writes it: "10", "010", or the whole
// code "12-34-010" where the district is ours; it is read as three digits.
Read readSchoolNumber(std::string_view cell, const ReadingGround& ground) {
    // The empty cell has to be told apart here, since schoolNumberIn gives none both for an empty
    // text and for a bad one, and the latter is refused below.
    if (wholeDigits(bareCell(cell)).empty()) {
        return {};
    }
    const std::optional<std::string> digits = schoolNumberIn(cell, ground.district);
    // Well-formed digits are not enough: they are joined to the district's number and looked up as
    // a whole code, so "10" in district 12-34 is taken only if the list has that district's school
    // 010.
    if (!digits ||
        readSchoolCode(schoolCode(ground.district, *digits), ground.schools).isRefused()) {
        return Read::refused(notASchool);
    }
    return Read::of(*digits);
}

// An item of the table as it spells it, where the cell is one case and blanks aside.
Read readCode(std::string_view cell, const ValueKind& kind) {
    const std::string_view value = bareCell(cell);
    if (value.empty()) {
        return {};
    }
    const std::string wanted = squeezed(value);
    // An item is a row's columns joined, so in a table of several columns the cell must give them
    // all. Blank items are passed over, and the first match wins.
    for (const std::string& item : shippedItems(kind.table)) {
        if (!trimmed(item).empty() && squeezed(item) == wanted) {
            return Read::of(std::string(trimmed(item)));
        }
    }
    return Read::refused(kind.refusal);
}

// The strength is told by its first character: "E", or "E ELA" and "ELA" as the list shows it.
// "None" is the list's blank code.
Read readStrength(std::string_view cell, const ValueKind& kind) {
    const std::string wanted = squeezed(bareCell(cell));
    if (wanted.empty()) {
        return {};
    }
    for (const Row& row : shippedRows(kind.table)) {
        // With code "E" and name "ELA", the cells "E", "ELA" and "E ELA" (squeezed to "EELA") all
        // give "E". The code is not squeezed, so the table must hold it in capitals. A row matched
        // by name whose code is blank empties the field.
        const std::string code = row.empty() ? std::string() : std::string(trimmed(row[0]));
        const std::string name = row.size() > 1 ? squeezed(row[1]) : std::string();
        if (wanted == name || (!code.empty() && (wanted == code || wanted == code + name))) {
            return code.empty() ? Read{} : Read::of(code);
        }
    }
    return Read::refused(kind.refusal);
}

Read readCapitals(std::string_view cell, const Column& field) {
    const std::string code = upper(bareCell(cell));
    if (code.empty()) {
        return {};
    }
    // Small letters are raised, not refused: "ab1" is read as "AB1", while a mark or blank within
    // the code refuses it.
    return isAlphanumeric(code) ? fitting(code, field) : Read::refused(notCapitals);
}

// Digits with the marks that people write between them, perhaps with an extension: at least seven
// digits and no letter but those of "ext".
Read readPhone(std::string_view cell, const Column& field) {
    const std::string_view phone = bareCell(cell);
    if (phone.empty()) {
        return {};
    }
    std::size_t digits = 0;
    // Squeezing lets "x" and "ext" match the capitals in the list below. The letters are tested
    // one by one, not as a word, and an extension's digits count toward the seven. The phone is
    // kept as it was typed, marks and blanks included.
    for (const char c : squeezed(phone)) {
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            ++digits;
        } else if (std::string_view("()-.+/#EXT:").find(c) == none) {
            return Read::refused(notAPhone);
        }
    }
    constexpr std::size_t fewestDigits = 7;
    return digits >= fewestDigits ? fitting(std::string(phone), field) : Read::refused(notAPhone);
}

Read readUsState(std::string_view cell) {
    // The states and DC are followed by the postal codes of territories, associated states and the
    // armed forces; "AP" is tested beside the array. The size is fixed, so one more entry does not
    // compile until 62 is raised.
    static constexpr std::array<std::string_view, 62> states{
        "AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "DC", "FL", "GA", "HI", "ID",
        "IL", "IN", "IA", "KS", "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO",
        "MT", "NE", "NV", "NH", "NJ", "NM", "NY", "NC", "ND", "OH", "OK", "OR", "PA",
        "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA", "WV", "WI", "WY", "AS",
        "GU", "MP", "PR", "VI", "UM", "FM", "MH", "PW", "AA", "AE"};
    const std::string state = upper(bareCell(cell));
    if (state.empty()) {
        return {};
    }
    return std::ranges::find(states, state) != states.end() || state == "AP"
               ? Read::of(state)
               : Read::refused(notAState);
}

// Five digits, or nine with or without the hyphen. A spreadsheet that took a ZIP code for a number
// dropped the zeros before it, which are put back: 2901 is 02901.
Read readZip(std::string_view cell) {
    const std::string_view zip = wholeDigits(bareCell(cell));
    if (zip.empty()) {
        return {};
    }
    constexpr std::size_t digits = 5;
    // Three digits are the fewest because ZIP codes begin with at most two zeros: "501" gets 5 - 3
    // = 2 of them and becomes "00501". Six to eight digits are refused, as zeros are put back for
    // the short form alone.
    if (isDigits(zip) && zip.size() >= 3 && zip.size() <= digits) {
        return Read::of(std::string(digits - zip.size(), '0') + std::string(zip));
    }
    // The length is tested first, so that the hyphen's place and the four digits after it exist
    // when they are read.
    const bool isLong = zip.size() == 10 && zip[digits] == '-' && isDigits(zip.substr(0, digits)) &&
                        isDigits(zip.substr(digits + 1));
    if (isLong || (zip.size() == 9 && isDigits(zip))) {
        return Read::of(std::string(zip));
    }
    return Read::refused(notAZip);
}

// One @ with a name before it and a domain with a dot after it, and no blank.
Read readEmail(std::string_view cell, const Column& field) {
    const std::string_view email = bareCell(cell);
    if (email.empty()) {
        return {};
    }
    const std::size_t at = email.find('@');
    // The test for none must come first, or at + 1 would wrap to 0. The search for the dot starts
    // two places after the @, so a dot directly behind it does not count as the domain's.
    const bool isAddress = at != none && at > 0 && email.find('@', at + 1) == none &&
                           email.find_first_of(" ,;\"") == none &&
                           email.find('.', at + 2) != none && !email.ends_with('.');
    return isAddress ? fitting(std::string(email), field) : Read::refused(notAnEmail);
}

constexpr int widestSuffix = 10;

Read readSuffix(std::string_view cell, const Column& field) {
    static constexpr std::array<std::string_view, 12> suffixes{
        "JR", "SR", "II", "III", "IV", "V", "VI", "VII", "VIII", "2ND", "3RD", "4TH"};
    const std::string_view suffix = bareCell(cell);
    if (suffix.empty()) {
        return {};
    }
    // Only the copy used for matching is changed: "Jr." is looked up as "JR", but the value keeps
    // the capitals and the point of the cell. One point at most is taken off.
    std::string word = squeezed(suffix);
    if (word.ends_with('.')) {
        word.pop_back();
    }
    return std::ranges::find(suffixes, word) != suffixes.end() ? fitting(std::string(suffix), field)
                                                               : Read::refused(notASuffix);
}

std::string from(ScoreRange range) {
    return "from " + std::to_string(range.lowest) + " to " + std::to_string(range.highest);
}

} // namespace

bool isZeroScore(std::string_view cell, const Column& field) {
    const std::string_view value = bareCell(cell);
    // The test for an empty value matters: find_first_not_of gives none for it too, and a blank
    // cell would otherwise pass as a zero.
    const bool fits = !value.empty() && value.size() <= static_cast<std::size_t>(field.width);
    switch (field.kind.holds) {
    case Holds::Percentile:
    case Holds::AchievementScore:
    case Holds::TaskScore:
        return fits && value.find_first_not_of('0') == none;
    case Holds::Gpa:
        // A zero GPA is known by the reason with which readGpa refuses it, so that reason must not
        // come to cover other refusals.
        return fits && readGpa(cell).reason == noGpa;
    default:
        return false;
    }
}

std::optional<std::string> schoolNumberIn(std::string_view cell, const DistrictNumber& district) {
    std::string_view number = wholeDigits(bareCell(cell));
    const std::string ours = district.str() + "-";
    // With no district set, the prefix would be a lone hyphen and "-10" would pass as school 10.
    // Another district's whole code keeps its hyphens and fails the digit test below.
    if (!district.empty() && number.starts_with(ours)) {
        number.remove_prefix(ours.size());
    }
    // The length limit also guards the padding, where 3 - size would wrap for a longer number.
    if (!isDigits(number) || number.size() > 3) {
        return std::nullopt;
    }
    return std::string(3 - number.size(), '0') + std::string(number);
}

bool isSuffix(std::string_view text) {
    // The column belongs to no record; it only lets readSuffix judge the text. An empty text reads
    // as no value, so it is not a suffix.
    const Column suffix{.width = widestSuffix, .kind = {Holds::Suffix}};
    return readSuffix(text, suffix).value.has_value();
}

bool fitsJoined(std::string_view first, std::string_view second, int width) {
    const std::string_view one = trimmed(first);
    const std::string_view other = trimmed(second);
    // "Smith" and "Jr" need 5 + 1 + 2 = 8 characters. When the second part is empty, no blank is
    // counted for it.
    const std::size_t characters =
        charactersOf(one) + (other.empty() ? 0 : 1 + charactersOf(other));
    return characters <= static_cast<std::size_t>(width);
}

ScoreRange achievementScale(std::string_view test) {
    using reporting_year::stateTestScale;
    if (beginsWithBlanks(test)) {
        // With no test named, the range runs from the lowest percentile to the highest scale
        // score, at the wider width, so that a score of either scale is let through.
        return {percentileRange.lowest, stateTestScale.highest, stateTestScale.width};
    }
    return test.starts_with("SC") ? stateTestScale : percentileRange;
}

Reading<std::string> readValue(const Column& field, std::string_view cell,
                               const ReadingGround& ground) {
    switch (field.kind.holds) {
    case Holds::Text:
        return readText(cell, field);
    case Holds::Id:
        return readNumber(cell, field, notAnId);
    case Holds::Count:
        return readNumber(cell, field, notANumberOfPlaces);
    case Holds::Year: {
        const Reading<int> year = readYear(cell);
        if (year.isRefused()) {
            return Read::refused(year.reason);
        }
        return year.value ? Read::of(std::to_string(*year.value)) : Read{};
    }
    case Holds::Grade:
        return readGradeText(cell);
    case Holds::Percentile:
        return readScore(cell, percentileRange);
    case Holds::AchievementScore:
        return readScore(cell, achievementScale(ground.test));
    case Holds::TaskScore:
        return readScore(cell, taskScoreRange);
    case Holds::Gpa:
        return readGpaText(cell, field);
    case Holds::Date:
        return readDateText(cell);
    case Holds::Logical:
        return readLogical(cell);
    case Holds::SchoolCode:
        return readSchoolCodeText(cell, ground);
    case Holds::SchoolNumber:
        return readSchoolNumber(cell, ground);
    case Holds::Code:
        return readCode(cell, field.kind);
    case Holds::Strength:
        return readStrength(cell, field.kind);
    case Holds::Capitals:
        return readCapitals(cell, field);
    case Holds::Phone:
        return readPhone(cell, field);
    case Holds::UsState:
        return readUsState(cell);
    case Holds::Zip:
        return readZip(cell);
    case Holds::Email:
        return readEmail(cell, field);
    case Holds::Suffix:
        return readSuffix(cell, field);
    }
    // The switch has no default, so a compiler that warns of unhandled enumerators points here
    // when Holds gains one. Until it has a case, such a kind is read as text.
    return readText(cell, field);
}

std::string whatFieldTakes(const Column& field, const ReadingGround& ground) {
    const std::string places = std::to_string(field.width);
    switch (field.kind.holds) {
    case Holds::Text:
        return "it holds up to " + places + (field.width == 1 ? " character" : " characters");
    case Holds::Id:
        return "an ID is digits alone, up to " + places;
    case Holds::Count:
        return "it is a whole number of up to " + places + " digits";
    case Holds::Year:
        return "a year is written with four digits";
    case Holds::Grade:
        return "grades run from 1 to 12, kindergarten is K and the year before it PK";
    case Holds::Percentile:
        return "a percentile is a number " + from(percentileRange);
    case Holds::AchievementScore: {
        const ScoreRange scale = achievementScale(ground.test);
        if (beginsWithBlanks(ground.test)) {
            return "an achievement score is a percentile " + from(percentileRange) +
                   ", or a state test's scale score " + from(reporting_year::stateTestScale);
        }
        return std::string(ground.test) +
               (scale.width == percentileRange.width ? " is scored in percentiles, "
                                                     : " is scored in scale scores, ") +
               from(scale);
    }
    case Holds::TaskScore:
        return "a performance-task score is a number of points, " + from(taskScoreRange);
    case Holds::Gpa:
        return "a GPA is written as 3.85, from 0 to 4.00";
    case Holds::Date:
        return "a date is written as 10/20/2025";
    case Holds::Logical:
        return "it is T or F";
    case Holds::SchoolCode:
        return "a school code is one of the school list (Maintenance, 4. Schools/BEDS Coding), or "
               "Left District's " +
               std::string(leftDistrictCode);
    case Holds::SchoolNumber:
        return "a school number is that of a school on the school list";
    case Holds::Code:
    case Holds::Strength: {
        std::string items;
        // The list is built from the table that the reader matches against, so the two agree. A
        // strength whose code is blank appears by its name alone, which readStrength also takes.
        for (const std::string& item : shippedItems(field.kind.table)) {
            if (!trimmed(item).empty()) {
                items.append(items.empty() ? "" : ", ").append(trimmed(item));
            }
        }
        return "it is one of " + items;
    }
    case Holds::Capitals:
        return "a code is letters and digits, up to " + places;
    case Holds::Phone:
        return "a phone number has at least seven digits";
    case Holds::UsState:
        return "a state is its two letters, as SC";
    case Holds::Zip:
        return "a ZIP code has five digits, or nine";
    case Holds::Email:
        return "an e-mail address is written as name@example.org";
    case Holds::Suffix:
        return "a suffix is Jr, Sr, II, III or the like";
    }
    return {};
}

} // namespace zarn
