// Every roster and list is described by a StudentList. Its students are selected once, as record
// ids, and the pages, the profiles and the workbook all go by those.
#pragma once

#include "reports/list_layout.h"
#include "reports/profiles.h"
#include "reports/report_choices.h"

namespace zarn {

struct ListWorkbook {
    std::string outname; ///< the name that the save dialog offers
    std::string extension = "XLS";
    StudentFields columns = studentFields();
    bool comesFirst = false; ///< before the list, instead of last
};

struct StudentList {
    std::string title;
    Row selection; ///< phrases that say who is listed; those of the range are put before them

    std::optional<Range> range; ///< none: every school and grade
    Criterion listed;

    /// Unless a student of the range meets this there is no list at all, not even an empty one.
    std::optional<Criterion> counted;

    PageBreaks breaks;
    ListLayout layout;
    decltype(&profile) profileForm = profile;
    ListWorkbook workbook;
    bool showsWaitWindow = true; ///< while the students are selected, or the workbook is written
};

struct ListedStudents {
    std::vector<RecordId> ids;
    Report pages;
};

/// Selects the students, in the order that the page breaks call for, and counts their pages.
std::optional<ListedStudents> selectStudents(Store& store, const ProgramValues& values,
                                             const StudentList& list);

void writeWorkbook(const Store& store, const std::vector<RecordId>& ids,
                   const StudentFields& columns, const Path& file);

/// "07/01/2025 to 06/30/2026"
std::string periodText(Period period);

} // namespace zarn
