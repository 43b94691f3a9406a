/*
 * Selects a list's students in one pass over the store and lays out their pages. The query brings
 * only the fields that the conditions and the grouping read; Entries notes the id, group and line
 * count of the listed students as they pass. The pages then fetch students again by id, and
 * linesFor builds their rows. Line counts and rows must come from the same conditions, or the
 * pages would not fit what is printed on them.
 */
#include "reports/student_list.h"

#include "formats/workbook_writer.h"
#include "print/list.h"
#include "records/code_tables.h"
#include "reports/wording.h"
#include "ui/report_heading.h"

#include <algorithm>

namespace zarn {
namespace {

// Entries opens a new group whenever the school or grade differs from the student before, so a
// page break needs an order that keeps its groups together.
Order orderFor(PageBreaks breaks) {
    if (breaks.schoolpage) {
        return breaks.gradepage ? Order::schgrd : Order::schname;
    }
    return breaks.gradepage ? Order::grdname : Order::names;
}

// Erasing the empty parts closes up runs of blanks in the school choice. The grade choices count
// from 1, and at() throws for one outside the table.
Row rangePhrases(const Range& range) {
    Row words = split(range.schoice, ' ');
    std::erase(words, "");
    const Row grades = shippedItems(shipped::grade);
    const std::string& low = grades.at(range.glchoice - 1);
    const std::string& high = grades.at(range.ghchoice - 1);
    return {join(words, " "), low == high ? "Grade " + low : "Grades " + low + " to " + high};
}

Heading headingOf(const StudentList& list, const ProgramValues& values) {
    Heading heading = reportHeading(values, list.title);
    // The range and the list's own phrases each get a line of the heading, and an empty set adds
    // none.
    for (const Row& phrases : {list.range ? rangePhrases(*list.range) : Row{}, list.selection}) {
        if (!phrases.empty()) {
            heading.selection.push_back(join(phrases, "  ·  "));
        }
    }
    return heading;
}

std::vector<ListColumn> studentColumns(const StudentList& list) {
    std::vector<ListColumn> columns{
        {{"Student", 28}, [](const Student& s) { return s.listName(); }},
        {{"PowerSchool\nID", 13}, [](const Student& s) { return unlessZero(s.psid); }},
        {{"Grade", 7, Align::Centre}, [](const Student& s) { return gradeName(s.grade); }},
    };
    // With a page break on school, the group heading already names the school.
    if (!list.breaks.schoolpage) {
        columns.push_back({{"School", 22}, shown<&Student::school>});
    }
    columns.insert(columns.end(), list.layout.columns.begin(), list.layout.columns.end());
    return columns;
}

// The student's own cells stand on the first line only.
std::vector<Row> linesFor(const Student& student, const std::vector<ListColumn>& columns,
                          const DetailLines& details) {
    std::vector<Row> lines;
    for (const DetailLine& detail : details) {
        if (detail.when.holds(student)) {
            const Row cells = detail.cells(student);
            // The row starts with a blank cell for every student column, so the detail cells land
            // under their own headings. With four student columns and four detail cells, each row
            // has eight.
            Row& line = lines.emplace_back(columns.size());
            line.insert(line.end(), cells.begin(), cells.end());
        }
    }
    // A student without a matching detail still gets one line, and the transform below needs a
    // first row to write into.
    if (lines.empty()) {
        lines.emplace_back(columns.size());
    }
    std::ranges::transform(columns, lines.front().begin(),
                           [&](const ListColumn& column) { return column.cell(student); });
    return lines;
}

// What pagination needs to know of the listed students, gathered as they stream by.
class Entries {
public:
    explicit Entries(const StudentList& list) : list_(list) {}

    void add(const Student& student) {
        // A part that does not break pages is held at a constant, so a change in it starts no new
        // group.
        const SchoolCode school = list_.breaks.schoolpage ? student.sch_code : SchoolCode{};
        const int grade = list_.breaks.gradepage ? gradeValue(student.grade) : 0;
        // The first student must open a group even if the school is blank and the grade 0, which
        // equal the starting values. Without that, groups_.size() - 1 would wrap around.
        if (ids.empty() || school != school_ || grade != grade_) {
            groups_.push_back(groupHeading(student));
            school_ = school;
            grade_ = grade;
        }
        // Must agree with linesFor: three matching details count as three lines, and none counts
        // as one.
        const auto details = std::ranges::count_if(
            list_.layout.details.lines, [&](auto& line) { return line.when.holds(student); });
        ids.push_back(student.id);
        shapes_.push_back({groups_.size() - 1, std::max<std::size_t>(details, 1)});
    }

    std::size_t linesOf(std::size_t index) const { return shapes_[index].lines; }
    const std::string& groupOf(std::size_t index) const { return groups_[shapes_[index].group]; }

    std::vector<RecordId> ids;

private:
    struct Shape {
        std::size_t group;
        std::size_t lines;
    };

    std::string groupHeading(const Student& student) const {
        Row phrases;
        if (list_.breaks.schoolpage) {
            // If code and name are both blank, only the joining space is left, and trimming it
            // brings up "No school".
            const std::string school = student.sch_code.str() + " " + student.school.str();
            phrases.emplace_back(trimmed(school).empty() ? "No school" : trimmed(school));
        }
        if (list_.breaks.gradepage) {
            phrases.push_back("Grade " + gradeName(std::to_string(gradeValue(student.grade))));
        }
        return join(phrases, "  ·  ");
    }

    const StudentList& list_;
    std::vector<Shape> shapes_;
    Row groups_;
    SchoolCode school_;
    int grade_ = 0;
};

Report pagesOf(Store& store, const ProgramValues& values, const StudentList& list,
               const Entries& entries) {
    const std::vector<ListColumn> columns = studentColumns(list);
    const Details& details = list.layout.details;
    // The entry function owns copies of the ids, columns and lines but refers to the store, which
    // must outlive the report. The functions linesOf and groupOf refer to the caller's entries, so
    // they must not be called once those are gone.
    PrintedList printed{
        .heading = headingOf(list, values),
        .orientation = Orientation::Landscape,
        .count = entries.ids.size(),
        .entry =
            [&store, ids = entries.ids, columns, lines = details.lines](std::size_t index) {
                return linesFor(store.gtdata.fetch(ids[index]), columns, lines);
            },
        .linesOf = [&](std::size_t index) { return entries.linesOf(index); },
    };
    if (list.breaks.schoolpage || list.breaks.gradepage) {
        printed.groupOf = [&](std::size_t index) { return entries.groupOf(index); };
    }
    for (const ListColumn& column : columns) {
        printed.columns.push_back(column.heading);
    }
    printed.columns.insert(printed.columns.end(), details.headings.begin(), details.headings.end());
    // The first span is blank and covers the student columns, so that the title stands over the
    // detail columns alone.
    if (!details.title.empty()) {
        printed.spans = {{"", columns.size()}, {details.title, details.headings.size()}};
    }
    return listReport(std::move(printed));
}

// Only the gathered fields of the combined criterion are used; its condition is never asked. A
// condition that reads a field it does not declare would not have that field selected here.
StudentFields fieldsToSelect(const StudentList& list) {
    const Student s;
    const Criterion grouping{fieldsOf(s, s.sch_code, s.school, s.grade)};
    return allOf({grouping, list.listed, list.counted.value_or(Criterion{}),
                  hasAnyOf(list.layout.details.lines)})
        .fields;
}

} // namespace

std::optional<ListedStudents> selectStudents(Store& store, const ProgramValues& values,
                                             const StudentList& list) {
    const StudentQuery query{
        .order = orderFor(list.breaks), .range = list.range, .fields = fieldsToSelect(list)};
    Entries entries(list);
    bool isWanted = !list.counted;
    store.gtdata.forEach(query, [&](const Student& student) {
        // The left side is true from the start when there is no counted criterion, so the empty
        // optional is not dereferenced. Students who are not listed count here too, so the result
        // can be a list without entries.
        isWanted = isWanted || list.counted->holds(student);
        if (list.listed.holds(student)) {
            entries.add(student);
        }
    });
    if (!isWanted) {
        return std::nullopt;
    }
    return ListedStudents{entries.ids, pagesOf(store, values, list, entries)};
}

void writeWorkbook(const Store& store, const std::vector<RecordId>& ids,
                   const StudentFields& columns, const Path& file) {
    // Headings and values both come from the same columns, which keeps them aligned. The rows
    // follow the order of the ids.
    WorkbookWriter workbook(file, columnsOf(columns));
    store.gtdata.fetchEach(ids, columns,
                           [&](const Student& s) { workbook.add(valuesOf(columns, s)); });
    workbook.finish();
}

std::string periodText(Period period) {
    const auto bound = [](Date date) { return date.empty() ? "(no date)" : date.text(); };
    return bound(period.first) + " to " + bound(period.last);
}

} // namespace zarn
