// Where a file of results keeps what an import needs of it.
#pragma once

#include "core/path.h"
#include "import/import_row.h"

#include <functional>

namespace zarn {

enum class FileForm {
    Tabs,
    Commas,
    /// Commas, under a first line that is no row. Publishers move their columns from year to year,
    /// so each is sought by its title; the positions serve when that line has none of the titles.
    Csv,
    FixedWidth,
};

struct FileColumn {
    RowMember member;
    std::size_t position;        ///< from 1; at fixed width, of the first character
    std::string_view title;      ///< case, blanks and underscores do not count
    std::string_view olderTitle; ///< sought when the file lacks `title`
    std::size_t width = 0;       ///< at fixed width only
};

struct Layout {
    FileForm form;
    std::vector<FileColumn> columns;
};

/// A district's own file: ID, first name, last name, grade, school, an unused date, and `scores`.
/// The one ID serves as either key.
Layout districtLayout(FileForm form, const std::vector<RowMember>& scores);

FileColumn fixedAt(std::size_t start, std::size_t width, RowMember member);

/// The publisher's fixed-width export, which carries CogAT and Iowa results alike, with the
/// `scores` of one of them. Its one ID serves as either key.
Layout rvrsidesi(const std::vector<FileColumn>& scores);

/// Visits the file's rows in order. A CSV file that has some of the titles, but lacks the grade, a
/// score or both IDs, is a Failure.
void readRows(const Path& file, const Layout& layout, const std::function<void(ImportRow&)>& visit);

} // namespace zarn
