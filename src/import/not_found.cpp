/*
 * Builds the lists of stored rows that reached no student and shows them in a preview. Each report
 * puts together a layout, whose columns pair a heading with a function that turns a row into a
 * cell's text, and hands it to the one shared preview. That preview takes the record IDs once and
 * fetches a record when the list asks for its entry. The aptitude and achievement list is made
 * from the caller's keys and scores, while the other two have fixed columns.
 */
#include "import/not_found.h"

#include "print/list.h"
#include "store/store.h"
#include "ui/preview.h"
#include "ui/report_heading.h"

#include <algorithm>

namespace zarn {
namespace {

struct ListedColumn {
    TableColumn column;
    std::function<std::string(const NotFound&)> cell;
};

struct ListLayout {
    std::string title;
    std::vector<ListedColumn> columns;
    // Headings over neighbouring columns, counted from the left, each with the number of columns
    // it covers. An empty text passes over columns that have no group.
    std::vector<Span> spans;
};

template <class Member>
ListedColumn shows(std::string heading, double width, Member NotFound::*member,
                   Align align = Align::Left) {
    return {{std::move(heading), width, align},
            [member](const NotFound& row) { return toText(kindOf<Member>.get(&(row.*member))); }};
}

template <class Member>
ListedColumn score(std::string heading, Member NotFound::*member, double width = 5) {
    return shows(std::move(heading), width, member, Align::Centre);
}

// MAP lists its first names with the comma already before them.
std::string nameOf(const NotFound& row) {
    // "Lee" and "Ann" give "Lee, Ann", "Lee" and ",Ann" give "Lee,Ann", and an empty first name
    // leaves "Lee" without a comma.
    const bool lacksComma = !row.name2.beginsWith(",") && !row.name2.empty();
    return row.name1.str() + (lacksComma ? ", " : "") + row.name2.str();
}

// An ID of 0 is none: the key's column shows the cell as the file wrote it, the other nothing.
ListedColumn idColumn(Key key, bool isTheKey) {
    const auto id = key == Key::StateId ? &NotFound::stateid : &NotFound::psid;
    return {{key == Key::StateId ? "State ID" : "PowerSchool ID", 14},
            [id, isTheKey](const NotFound& row) {
                const std::int64_t number = row.*id;
                return number != 0 ? std::to_string(number) : isTheKey ? row.alphaid.str() : "";
            }};
}

const ListedColumn name{{"Name", 24}, nameOf};
const ListedColumn school = shows("School", 24, &NotFound::school);
const ListedColumn grade = score("Grade", &NotFound::g, 6);
const ListedColumn reason = shows("Reason", 11, &NotFound::nfreason);

std::vector<RecordId> storedRows(const Store& store) {
    try {
        return store.notfnd.ids();
    } catch (const Failure& failure) {
        // The list is read after the import is committed, so a failure here must not make the user
        // think that the rows have to be imported again.
        throw failure.withOutcome("The import itself was stored.");
    }
}

void preview(Context& context, const Row& source, const ListLayout& layout) {
    // Taken once, so that the count and the places that the list asks for agree.
    const std::vector<RecordId> ids = storedRows(context.store);

    PrintedList list{.heading = reportHeading(context.values, layout.title, source),
                     .orientation = Orientation::Landscape,
                     .spans = layout.spans,
                     .count = ids.size(),
                     .noun = std::string(unmatchedRow)};
    for (const ListedColumn& each : layout.columns) {
        list.columns.push_back(each.column);
    }
    // Refers to `ids` and `layout`, which belong to this call and its caller, so the list must not
    // ask for entries after the preview returns.
    list.entry = [&](std::size_t index) {
        const NotFound row = context.store.notfnd.fetch(ids[index]);
        Row cells;
        for (const ListedColumn& each : layout.columns) {
            cells.push_back(each.cell(row));
        }
        return std::vector<Row>{cells};
    };
    showPreview(context, listReport(std::move(list)));
}

} // namespace

void notfnds(Context& context, const Row& source, const std::vector<Key>& ids,
             const std::vector<ListedScore>& scores) {
    std::vector<ListedColumn> columns{school, name};
    for (const Key key : ids) {
        // The first key is the one that shows the file's own cell where the number is 0. With no
        // keys the loop does not run, so `front()` is never reached on an empty vector.
        columns.push_back(idColumn(key, key == ids.front()));
    }
    columns.push_back(grade);
    for (const ListedScore& each : scores) {
        columns.push_back(score(std::string(each.heading), each.field, 10));
    }
    columns.push_back(reason);
    preview(context, source, {"Students Not Found", columns});
}

void notfndstar(Context& context, const Row& source) {
    // The spans count columns: three without a group, the four from Grade to Qual under Task, and
    // the eight from Dim to Date under Qualifying Result. The reason follows after the last span.
    // A column added or moved needs these counts changed with it.
    preview(context, source,
            {"Performance Task - Students Not Found",
             {school, name, idColumn(Key::PowerSchoolId, true), grade, score("V", &NotFound::v, 6),
              score("NV", &NotFound::nv, 6), score("Qual", &NotFound::qualified, 6),
              score("Dim", &NotFound::qdim), shows("Test", 9, &NotFound::qdimname),
              score("Total", &NotFound::qdimt, 6), score("V or\nRead", &NotFound::qdimvr, 6),
              score("NV or\nMath", &NotFound::qdimnvm, 6), score("Q", &NotFound::qdimq, 6),
              score("Grade", &NotFound::qdimg, 6), shows("Date", 11, &NotFound::qdimdate), reason},
             {{"", 3}, {"Task", 4}, {"Qualifying Result", 8}}});
}

void notfndart(Context& context, const Row& source) {
    // The ID is shown from its text alone, with no number to fall back from. The spans 2, 3, 4 and
    // 3 cover all twelve columns.
    preview(context, source,
            {"Artistic Data - Students Not Found",
             {name, shows("Student ID", 12, &NotFound::alphaid),
              shows("Date", 11, &NotFound::referred), shows("By", 12, &NotFound::artby),
              shows("Name", 16, &NotFound::artname), shows("Date", 11, &NotFound::screened),
              score("Cert.", &NotFound::artscr1, 7), score("Comm.", &NotFound::artscr2, 8),
              score("Admin.", &NotFound::artscr3, 8), shows("Eligible", 11, &NotFound::eligible),
              shows("Served", 19, &NotFound::served), reason},
             {{"", 2}, {"Referred", 3}, {"Screened", 4}, {"", 3}}});
}

} // namespace zarn
