// How a value is read into a field, whichever road it comes by. A field's list says what it holds
// (`ValueKind`) and its member's type says how wide it is; this reads a file's cell, a backup's
// cell or what was typed on a screen by that alone, so that one text gives one field the same
// value, or is refused for the same reason, on every road. No road names a range, a width or a
// reader of its own.
//
// Nothing is cut to fit: a value that its field can't hold whole is refused. Where a value has a
// standard form, that form is what is read: "+12" is grade 12, "P4" is PK, "7008088063.0" is the ID
// 7008088063, and a school written whole, "12-34-010", is school 010 of the district.
#pragma once

#include "core/field.h"
#include "core/readers.h"
#include "records/district.h"
#include "records/school.h"

#include <span>

namespace zarn {

/// What a reading asks beyond the cell.
struct ReadingGround {
    /// The school list, against which a school code or number is read.
    std::span<const School> schools;
    DistrictNumber district; ///< whose school codes a school number makes
    /// The test of an achievement score's row, which tells its scale; while it is empty a score
    /// may be either a percentile or a state test's scale score.
    std::string_view test;
};

/// What `cell` is worth in `field`: the text from which `toValue` makes the field's value (an ID's
/// digits, a date as mm/dd/yyyy, a logical value as T or F), none for an empty cell, or the reason
/// that it can't be read, which names what the field holds.
Reading<std::string> readValue(const Column& field, std::string_view cell,
                               const ReadingGround& ground = {});

/// Reads `cell` into `field` of `record`. Returns the reason where the cell is refused, which
/// leaves the field as it was; an empty cell empties the field.
template <class Record>
std::string_view readInto(const Field<Record>& field, Record& record, std::string_view cell,
                          const ReadingGround& ground = {}) {
    const Reading<std::string> read = readValue(field, cell, ground);
    if (read.isRefused()) {
        return read.reason;
    }
    field.set(record, toValue(read.value ? std::string_view(*read.value) : "", field.type));
    return {};
}

/// Whether `cell` holds a score or a GPA of 0 that `field` may hold as it is written: no reader
/// takes one, but a record may hold it, as imports once stored it, so that a file or a backup of
/// our own reads back as it was written.
bool isZeroScore(std::string_view cell, const Column& field);

/// What the field takes, as a refusal explains it: "a grade from 1 to 12, or K or PK".
std::string whatFieldTakes(const Column& field, const ReadingGround& ground = {});

/// The scale of an achievement score of `test`: a state test's scale scores, or percentiles; both
/// while the test is not named.
ScoreRange achievementScale(std::string_view test);

/// The three digits of a school number as a roster writes it, "10", "010" or the whole code
/// "12-34-010" of `district`, whether or not the school is on the list; none for any other text.
std::optional<std::string> schoolNumberIn(std::string_view cell, const DistrictNumber& district);

/// Whether the text is a last name's suffix: Jr, Sr, II, III ..., with or without a point.
bool isSuffix(std::string_view text);

/// Whether `first` and `second`, joined by a blank as a record keeps a name and its suffix or
/// initial, fit a field of `width` characters whole.
bool fitsJoined(std::string_view first, std::string_view second, int width);

inline constexpr std::string_view tooLong = "Too long for its field";
inline constexpr std::string_view notANumberOfPlaces = "Not a number";
inline constexpr std::string_view notLogical = "Not T or F";
inline constexpr std::string_view notCapitals = "Not a code";
inline constexpr std::string_view notAPhone = "Not a phone number";
inline constexpr std::string_view notAState = "Not a state";
inline constexpr std::string_view notAZip = "Not a ZIP code";
inline constexpr std::string_view notAnEmail = "Not an e-mail address";
inline constexpr std::string_view notASuffix = "Not a suffix";

} // namespace zarn
