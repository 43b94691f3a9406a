/*
 * Finds a student by ID or by the start of a last name, and offers a pick list around the one
 * found. search() moves the browser, and a StudentPickList made afterwards starts from the
 * browser's current student and range. The list holds record ids only; its grid fetches a student
 * when a row is drawn and calls grow() for more at either end.
 */
#include "shell/search.h"

#include "core/code_page.h"

namespace zarn {
namespace {

struct PickColumn {
    GridColumn column;
    std::string (*cell)(const Student&);
};

// With a two-digit year.
std::string shortDate(Date date) {
    // Drops the century: 09/14/2012 becomes 09/14/12. An empty date is caught first, as erasing at
    // position 6 throws on a shorter text.
    return date.empty() ? "" : date.text().erase(6, 2);
}

template <auto Member>
std::string textOf(const Student& student) {
    return (student.*Member).str();
}

template <Art Area>
std::string artisticStatusOf(const Student& student) {
    return student.arts[Area].status.str();
}

std::vector<PickColumn> pickColumns(bool afterIdSearch) {
    using S = const Student&;
    std::vector<PickColumn> columns{
        {{"Student Name", 22}, [](S s) { return std::string(left(s.listName(), 22)); }},
        {{" StudentID ", 12}, [](S s) { return std::to_string(s.psid); }},
        {{"School Name", 17}, [](S s) { return std::string(left(s.school, 16)); }},
        {{"Gr", 2}, textOf<&Student::grade>},
    };
    const std::vector<PickColumn> personal{
        {{"G", 1}, textOf<&Student::gender>},
        {{"EC", 2}, textOf<&Student::ec>},
        {{"Birthday", 10}, [](S s) { return shortDate(s.dob); }},
    };
    const std::vector<PickColumn> standing{
        {{"GT Acad", afterIdSearch ? 16 : 15}, textOf<&Student::gtstatus>},
        {{"F", 1}, [](S s) { return toText(s.flag); }},
        {{"WC", 2}, textOf<&Student::gtflag>},
        {{"Dance", 10}, artisticStatusOf<Dance>},
        {{"Drama", 10}, artisticStatusOf<Drama>},
        {{"Music", 10}, artisticStatusOf<Music>},
        {{"Visual", 10}, artisticStatusOf<VisualArts>},
    };
    if (!afterIdSearch) {
        // The personal columns go between the first four and the standing, which makes 14 columns
        // after a name search and 11 after one by ID.
        columns.insert(columns.end(), personal.begin(), personal.end());
    }
    columns.insert(columns.end(), standing.begin(), standing.end());
    return columns;
}

} // namespace

Search search(const Store& store, StudentBrowser& browser, std::string_view entry) {
    // "1234" is sought as an ID; " smi " gives no number above 0 and is sought as the name "SMI".
    const std::int64_t psid = wholeNumber(entry);
    Search outcome{.byId = psid >= 1};
    outcome.sought = outcome.byId ? std::string(trimmed(entry)) : upper(trimmed(entry));

    const std::optional<RecordId> nearest =
        outcome.byId ? store.gtdata.seekPsid(browser.range(), psid)
                     : store.gtdata.seekName(browser.range(), outcome.sought);
    if (!nearest) {
        browser.move(Move::Bottom);
        return outcome;
    }
    browser.goTo(*nearest);
    const Student& student = browser.student();
    // The seek may land on a neighbour, so the match is checked here. "SMI" finds Smith, but
    // landing on Snow counts as not found; an ID must be equal.
    outcome.found =
        outcome.byId ? student.psid == psid : upper(student.lname).starts_with(outcome.sought);
    return outcome;
}

// Starting with one id means grow() has a first and a last to walk from.
StudentPickList::StudentPickList(const Store& store, StudentBrowser& browser)
    : store_(store), range_(browser.range()), ids_{browser.student().id} {}

Grid StudentPickList::grid(bool afterIdSearch) {
    const std::vector<PickColumn> columns = pickColumns(afterIdSearch);
    Grid grid{.title = "Select the Student from the picklist, Press Ctrl+W or Esc",
              .rowCount = ids_.size(),
              .growAbove = [this] { return grow(Direction::Backward); },
              .growBelow = [this] { return grow(Direction::Forward); }};
    for (const PickColumn& each : columns) {
        grid.columns.push_back(each.column);
    }
    // The columns are copied into the function, which outlives this call.
    grid.row = [this, columns](std::size_t row) {
        const Student student = store_.gtdata.fetch(at(row));
        Row cells;
        for (const PickColumn& each : columns) {
            cells.push_back(each.cell(student));
        }
        return cells;
    };
    return grid;
}

std::size_t StudentPickList::grow(Direction direction) {
    constexpr int batch = 250;
    const bool forward = direction == Direction::Forward;
    const std::vector<RecordId> more =
        store_.gtdata.walk(range_, direction, forward ? ids_.back() : ids_.front(), batch);
    if (forward) {
        ids_.insert(ids_.end(), more.begin(), more.end());
    } else {
        // A backward walk gives the nearest student first, so it is inserted reversed: before D,
        // the walk C, B, A goes in as A, B, C. Rows already listed move down by the count
        // returned.
        ids_.insert(ids_.begin(), more.rbegin(), more.rend());
    }
    return more.size();
}

} // namespace zarn
