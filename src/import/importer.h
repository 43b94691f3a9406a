// Every assessment import takes the same road: date screen, file, review, and then, in one
// transaction, the results, the not-found list and the log row. An Importer is a row of data that
// says how one of them words and presets that road; its Family, shared by the importers of one
// kind of file, holds the few functions in which the kinds truly differ.
#pragma once

#include "import/layout.h"
#include "import/review.h"
#include "records/import_records.h"
#include "records/reporting_year.h"

#include <optional>

namespace zarn {

struct Batch;
struct Importer;

struct ReviewColumn {
    std::string_view heading;
    RowMember member;
    int width = 6;
    std::optional<Key> onlyFor; ///< shown only by the importers that match on this key
};

/// The importer's key, "Last Name" and "First Name", and then `further`.
std::vector<ReviewColumn> keyAndNames(const std::vector<ReviewColumn>& further,
                                      std::string_view psidHeading = "PowerSchool ID");

enum class RowOrder { AsLoaded, ByKey };
enum class ListedIds { KeyOnly, Both };

bool isGradeTwoOrAbove(ImportRow& row, const Importer& importer);

struct Family {
    // The date screen accepts only a test date that an evaluation would not wipe out again.
    Period window = reporting_year::testWindow;
    bool takesEmptyDate = false;

    Layout layout;

    /// Whether a row of the file takes part; it may complete the row.
    bool (*keeps)(ImportRow&, const Importer&) = isGradeTwoOrAbove;
    /// A reading step whose rows wait for a Math step of either key: a row with an ID of either
    /// kind, or a cell of either that holds no ID, waits, and the Math step judges it by its own
    /// key.
    bool servesEitherKey = false;

    /// Works on the loaded rows as a whole. Where they can't be imported, a Failure says why.
    void (*combine)(Batch&) = nullptr;

    std::vector<ReviewColumn> columns;
    RowOrder order = RowOrder::AsLoaded;
    ReviewLines lines;

    /// Stores the confirmed rows, and marks those that reached a student. A step without it
    /// leaves the students, the not-found list and the log alone.
    void (*apply)(Batch&) = nullptr;

    /// What a row that reached nobody leaves in `notfnd`; none: that list stays as it is.
    std::optional<ListedIds> listedIds;
    std::optional<Key> listedBy; ///< the order of listing, where it is not the importer's key
    void (*amendListed)(NotFound&, const ImportRow&, const ProgramValues&) = nullptr;

    /// Previews the rows that reached nobody.
    std::function<void(Context&, Batch&)> report;

    /// Follows the review, whatever its answer; confirmed rows have been committed by then.
    void (*finish)(Batch&, bool confirmed) = nullptr;
};

/// A day of the current year, or of a later one.
struct PresetDay {
    int month;
    int day;
    int yearsAhead = 0;
};

/// What a date screen asks and presets. The examples in its prompts do not follow the year.
struct DateQuestions {
    std::string_view testPrompt;
    std::string_view servicesExample;
    PresetDay testDate;
    PresetDay servicesDate;
    std::string_view serve = "Yes";
    /// Where not 0, the one year that the test date may have, and the year of its preset.
    int testYear = 0;
};

struct Importer {
    const Family& family;
    Key key;
    std::string_view title; ///< of the date screen; without one, the presets stand unasked
    DateQuestions dates;
    std::string_view testName;           ///< stored with each result
    std::string_view logName = testName; ///< in `testadd`
    std::string_view howmatched = key == Key::StateId ? "StID" : "PSID";
    bool (*isInSeason)(int month) = nullptr; ///< i-Ready: 0 is the month of an undated row

    bool asksForDates() const { return !title.empty(); }
    std::string keyName() const { return key == Key::StateId ? "State ID" : "PowerSchool ID"; }

    /// Runs the import with all its screens, as its menu item does.
    void operator()(Context& context) const;
};

} // namespace zarn
