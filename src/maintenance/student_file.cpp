/*
 * Writes the students to an indexed table file in one pass over the store, in name order. One
 * table of tags supplies both the index descriptions that the writer gets at the start and the
 * keys that go with each record, so the two stay in step. The kind of file decides how many tags
 * are used, whether deleted records are read and whether the update date is replaced.
 */
#include "maintenance/student_file.h"

#include "core/code_page.h"
#include "formats/table_file_writer.h"

#include <span>

namespace zarn {
namespace {

// Padding to the field's width makes the next part of a joined key start at the same place in each
// record, however short the value is.
template <std::size_t Width>
std::string atFullWidth(const Text<Width>& text) {
    return padded(text, Width);
}

template <std::size_t Width>
std::string inCapitals(const Text<Width>& text) {
    return padded(upper(text), Width);
}

std::string nameOf(const Student& student) {
    return inCapitals(student.lname) + inCapitals(student.fname);
}

// STR(VAL(grade)+10,3): raised by ten, so that pre-kindergarten needs no minus sign and is first.
std::string gradeRank(const Student& student) {
    // A grade value of 3 gives " 13" and a value of -1 gives "  9". The raised value must fit
    // three characters, since the subtraction below is unsigned.
    const std::string digits = std::to_string(gradeValue(student.grade) + 10);
    return std::string(3 - digits.size(), ' ') + digits;
}

// One of the student table's orders, in the terms of an index file.
struct Tag {
    const char* name;
    // The expression is only text for the index file. The function below computes the key, so a
    // change to one needs the same change in the other.
    const char* expression;
    IndexKey (*key)(const Student&);

    IndexTag described() const {
        // The parts of a text key are padded, so a blank student's key already has the full
        // length. A numeric key is described with length 0.
        const IndexKey blank = key({});
        const auto* text = std::get_if<std::string>(&blank);
        return {name, expression, text ? static_cast<int>(text->size()) : 0};
    }
};

// The tag `names` must stay first, because the view copy takes just the first entry.
constexpr std::array<Tag, 7> studentTags{{
    {"names", "UPPER(lname)+UPPER(fname)+grade+sch_code",
     [](const Student& s) -> IndexKey { return namesKey(s); }},
    {"schgrd", "sch_code+grade+UPPER(lname)+UPPER(fname)",
     [](const Student& s) -> IndexKey {
         return atFullWidth(s.sch_code) + atFullWidth(s.grade) + nameOf(s);
     }},
    {"schname", "sch_code+UPPER(lname)+UPPER(fname)",
     [](const Student& s) -> IndexKey { return atFullWidth(s.sch_code) + nameOf(s); }},
    {"grdname", "STR(VAL(grade)+10,3)+UPPER(lname)+UPPER(fname)",
     [](const Student& s) -> IndexKey { return gradeRank(s) + nameOf(s); }},
    {"psid", "psid", [](const Student& s) -> IndexKey { return std::int64_t{s.psid}; }},
    {"stateid", "stateid", [](const Student& s) -> IndexKey { return std::int64_t{s.stateid}; }},
    {"sch_code", "sch_code", [](const Student& s) -> IndexKey { return atFullWidth(s.sch_code); }},
}};

} // namespace

void writeStudentFile(const Store& store, StudentFile kind, const Path& file, Date today) {
    const auto tags =
        std::span(studentTags).first(kind == StudentFile::View ? 1 : studentTags.size());
    std::vector<IndexTag> described;
    for (const Tag& tag : tags) {
        described.push_back(tag.described());
    }
    TableFileWriter writer(file, columnsOf(studentFields()), described, today);

    const auto write = [&](const Student& student) {
        // Keys go in the order in which the tags were described to the writer.
        std::vector<IndexKey> keys;
        keys.reserve(tags.size());
        for (const Tag& tag : tags) {
            keys.push_back(tag.key(student));
        }
        writer.add(valuesOf(studentFields(), student), keys, student.deleted);
    };
    // Takes the student by value, so the new date reaches the file but not the stored record.
    const auto writeAsOfToday = [&](Student student) {
        student.l_update = today;
        write(student);
    };
    const Deleted deleted = kind == StudentFile::Backup ? Deleted::Included : Deleted::Hidden;
    store.gtdata.forEach({.order = Order::names, .deleted = deleted}, [&](const Student& student) {
        kind == StudentFile::View ? writeAsOfToday(student) : write(student);
    });
    // Reached only when each record was added without an exception.
    writer.finish();
}

// Joins the parts in the order that the expression of `names` gives. The grade goes in as stored,
// not as its rank.
std::string namesKey(const Student& student) {
    return nameOf(student) + atFullWidth(student.grade) + atFullWidth(student.sch_code);
}

} // namespace zarn
