// The small district files that each set one group of a student's fields. A row goes to the first
// student with its ID; one that finds nobody is skipped without a word, and of two rows for one
// student the later wins. A row leaves each field that it does not give as it is stored, and a row
// held back, whose cell a reader refused, changes nothing. Each import is one transaction.
#pragma once

#include "exchange/loaded_rows.h"
#include "records/program_values.h"
#include "store/store.h"

namespace zarn {

/// A file whose rows are reviewed first. A row is loaded as a student of just the file's columns.
struct SpecialFile {
    std::string title; ///< of the review
    Separator separator = Separator::Tab;
    Key key = Key::PowerSchoolId;
    StudentFields columns; ///< the ID first, each read as its field is
    /// The test that a row names before its achievement scores, where it has such scores.
    std::string (*testOf)(const Student& row) = nullptr;
    StudentFields shown; ///< in the review, named by their headings
    std::function<void(Student& student, const LoadedRow<Student>& row,
                       const ProgramValues& values)>
        take;
    bool asksForDate = false;
    bool reviewsInKeyOrder = false;
    bool reviewsWhenEmpty = true;
    bool endsWithReIndex = false;
};

SpecialFile referralFile();
SpecialFile wildCardFile();
SpecialFile brannockFile();

/// The rows that have an ID, in the order of the review, and apart from them those that are not
/// read. A row with a date after `today` is held back. A refusal of the file names `items`.
LoadedRows<Student> loadSpecialFile(const SpecialFile& kind, const Path& file, Date today,
                                    const FileItems& items = {});

void applySpecialFile(Store& store, const ProgramValues& values, const SpecialFile& kind,
                      const LoadedRows<Student>& rows);

/// The rows of an AP file that were passed over.
struct ApRowsPassedOver {
    std::size_t withoutId = 0; ///< whose ID cell holds no ID
    /// Held more cells than the file's two columns, as where a column was inserted before the
    /// course: the first such line, and its reason.
    std::size_t beyondLayout = 0;
    std::size_t firstLine = 0;
    std::string firstReason;
};

/// Marks each gifted student whom the file lists with an AP course "No-APStudent". A row whose ID
/// is not read, or which holds a cell beyond the course, is passed over and counted. A file in
/// which every row holds such a cell is refused.
ApRowsPassedOver applyApCourses(Store& store, const Path& file);

} // namespace zarn
