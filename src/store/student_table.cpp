/*
 * Keeps the students in one SQLite table and turns each kind of request into SQL. Reads go through
 * one builder, which joins conditions, bound values and an order into a single SELECT; the rows
 * come back as students handed to a callback, or as bare record ids. Writes compare a student
 * before and after and update only the column groups that differ. Bulk work runs in a transaction,
 * where needed with the indexes dropped first and built again at the end.
 */
#include "store/student_table.h"

#include "core/code_page.h"
#include "store/sql.h"

#include <algorithm>

namespace zarn {
namespace {

const std::string table = "gtdata";
const std::string missingRecord = "is damaged (a student's record is missing)";

// Beside the fields, a record keeps its deletion mark and the capitals of an accented name.
std::vector<Column> withMarks(std::vector<Column> columns) {
    // The marks go last and in this order: add() and save() bind the deletion mark and then the
    // capitals right after the fields.
    columns.push_back({"deleted", FieldType::Logical});
    columns.push_back({"name_caps", FieldType::Text});
    return columns;
}

std::string selectList(const StudentFields& fields) {
    return sql::names(columnsOf(fields)) + ", deleted, recno";
}

void readStudent(const ResultRow& row, const StudentFields& fields, Student& student) {
    sql::read(row, fields, student);
    // The two extra columns of selectList() are found by position. With 3 fields read, columns 0
    // to 2 are the fields, 3 is the mark and 4 the id.
    const int marks = static_cast<int>(fields.size());
    student.deleted = row.number(marks) != 0;
    student.id = row.number(marks + 1);
}

// One SELECT over the students of a query.
class Selection {
public:
    explicit Selection(const StudentQuery& query) : order_(query.order) {
        // Included adds no condition at all; Hidden binds false and Only binds true.
        if (query.deleted != Deleted::Included) {
            where("deleted = ?", {query.deleted == Deleted::Only});
        }
        if (query.range) {
            restrictTo(*query.range);
        }
    }

    // The parameters borrow from the selection itself.
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

    // Values bind by position, so conditions must be added in the order of their placeholders.
    // They are joined by AND, so a condition with an OR of its own needs parentheses around it.
    void where(const std::string& condition, const Database::Parameters& values) {
        conditions_.push_back(condition);
        parameters.insert(parameters.end(), values.begin(), values.end());
    }

    // The direction follows the key as a whole, so a backward select needs a key of one term, as
    // walk() has. `recno` takes the same direction, which makes backward the exact reverse even
    // among equal keys.
    std::string select(const std::string& columns, Direction direction = Direction::Forward) const {
        const std::string way = direction == Direction::Forward ? "" : " DESC";
        const bool indexed = order_ != Order::record;
        // INDEXED BY makes SQLite refuse the statement when the index is absent or unusable,
        // rather than quietly scan and sort.
        return "SELECT " + columns + " FROM " + table +
               (indexed ? " INDEXED BY " + sql::indexName(order_) : " NOT INDEXED") +
               (conditions_.empty() ? "" : " WHERE " + join(conditions_, " AND ")) + " ORDER BY " +
               (indexed ? sql::orderKey(order_) + way + ", " : "") + "recno" + way;
    }

    std::optional<RecordId> first(Database& database) const {
        const std::vector<RecordId> ids =
            database.numbers(select("recno") + " LIMIT 1", parameters);
        return ids.empty() ? std::nullopt : std::optional(ids.front());
    }

    Database::Parameters parameters;

private:
    void restrictTo(const Range& range) {
        // The plus keeps SQLite from taking the test for a reason to sort by other means.
        where("+CAST(grade AS INTEGER) BETWEEN ? AND ?",
              {std::int64_t{range.lowGrade()}, std::int64_t{range.highGrade()}});
        // A range that takes every school passes both tests and adds no condition on the school.
        if (range.takesAllButLeftDistrict()) {
            where("sch_code <> ?", {leftDistrictCode});
        } else if (!range.takesEverySchool()) {
            // The bound value is only a view, so the code is kept in a member that lives until the
            // query has run.
            school_ = range.schoolCode();
            where("sch_code = ?", {school_.view()});
        }
    }

    Order order_;
    Row conditions_;
    SchoolCode school_;
};

} // namespace

StudentTable::StudentTable(Database& database)
    : database_(database), insert_(sql::insert(table, withMarks(columnsOf(studentFields())))),
      selectById_("SELECT " + selectList(studentFields()) + " FROM " + table + " WHERE recno = ?") {
    // SQLite renews every order whose columns an UPDATE names, changed or not, so the keys are a
    // group of their own. The other fields go in a few runs, which keeps the statements few.
    constexpr std::size_t runLength = 42;
    const Student s;
    // These are the columns that the orders sort by; the sample student serves only to name them.
    const StudentFields keys =
        fieldsOf(s, s.psid, s.stateid, s.lname, s.fname, s.grade, s.sch_code);
    for (const StudentField& field : studentFields()) {
        if (std::ranges::find(keys, field.name, &Column::name) != keys.end()) {
            continue;
        }
        // A full run starts the next one: 100 such fields would make groups of 42, 42 and 16. Each
        // group takes one bit of the `unsigned` in save(), so their number must stay within its
        // width.
        if (groups_.empty() || groups_.back().fields.size() == runLength) {
            groups_.emplace_back();
        }
        groups_.back().fields.push_back(field);
    }
    // The deletion mark and the capitals belong to this group too; save() and updateOf() add them
    // wherever `holdsKeys` is set.
    groups_.push_back({keys, true});
}

void StudentTable::create() {
    rebuildOrders(
        [&] { database_.run(sql::createTable(table, withMarks(columnsOf(studentFields())))); });
}

void StudentTable::forEach(const StudentQuery& query, const Visit& visit) const {
    const StudentFields& fields = query.fields.empty() ? studentFields() : query.fields;
    const Selection selection(query);
    // One student is reused for all rows, so a visitor that wants to keep one must copy it. Fields
    // that are not read stay blank throughout.
    Student student;
    database_.query(selection.select(selectList(fields)), selection.parameters,
                    [&](const ResultRow& row) {
                        readStudent(row, fields, student);
                        visit(student);
                    });
}

std::vector<RecordId> StudentTable::ids(const StudentQuery& query, const Test& test) const {
    if (!test) {
        const Selection selection(query);
        return database_.numbers(selection.select("recno"), selection.parameters);
    }
    // The test sees only the fields that the query reads, so a query that names fields must name
    // those the test looks at.
    std::vector<RecordId> passed;
    forEach(query, [&](const Student& student) {
        if (test(student)) {
            passed.push_back(student.id);
        }
    });
    return passed;
}

Student StudentTable::fetch(RecordId id) const {
    Student student;
    database_.query(selectById_, {id},
                    [&](const ResultRow& row) { readStudent(row, studentFields(), student); });
    // Without a row the student keeps its initial id, which is how a missing record shows.
    if (student.id != id) {
        throw database_.unusable(missingRecord);
    }
    return student;
}

void StudentTable::fetchEach(const std::vector<RecordId>& ids, const StudentFields& fields,
                             const Visit& visit) const {
    // The ids travel as one JSON text, so 7 and 3 become [7,3] and the statement takes one
    // parameter however long the list is. Students marked deleted are not left out.
    std::string list = "[";
    for (const RecordId id : ids) {
        list.append(list.size() > 1 ? "," : "").append(std::to_string(id));
    }
    list += "]";
    Student student;
    std::size_t found = 0;
    // A CROSS JOIN keeps the list as the outer loop, so the students come in its order.
    database_.query("SELECT " + selectList(fields) + " FROM json_each(?) CROSS JOIN " + table +
                        " ON recno = value",
                    {std::string_view(list)}, [&](const ResultRow& row) {
                        readStudent(row, fields, student);
                        visit(student);
                        ++found;
                    });
    // A gap shows only after the students that do exist have been visited. An id listed twice is
    // visited and counted twice, so it does not upset the comparison.
    if (found != ids.size()) {
        throw database_.unusable(missingRecord);
    }
}

std::optional<RecordId> StudentTable::find(Key key, std::int64_t number) const {
    if (number == 0) {
        return std::nullopt;
    }
    const Order order = key == Key::StateId ? Order::stateid : Order::psid;
    // The query's default hides students marked deleted, whom holders() includes.
    Selection selection({.order = order});
    selection.where(sql::orderKey(order) + " = ?", {number});
    return selection.first(database_);
}

std::vector<RecordId> StudentTable::holders(Key key, std::int64_t number) const {
    if (number == 0) {
        return {};
    }
    const Order order = key == Key::StateId ? Order::stateid : Order::psid;
    Selection selection({.order = order, .deleted = Deleted::Included});
    selection.where(sql::orderKey(order) + " = ?", {number});
    return database_.numbers(selection.select("recno"), selection.parameters);
}

std::vector<RecordId> StudentTable::walk(const Range& range, Direction direction,
                                         std::optional<RecordId> from, int limit) const {
    const std::string key = sql::orderKey(Order::names);
    Selection selection({.order = Order::names, .range = range});
    std::string here;
    if (from) {
        // The key is read by id alone, without the range or the deletion mark, so a walk can go on
        // from a student it would not itself return.
        database_.query("SELECT " + key + " FROM " + table + " WHERE recno = ?", {*from},
                        [&](const ResultRow& row) { here = row.text(0); });
        const std::string beyond = direction == Direction::Forward ? " >" : " <";
        // Equal names are told apart by id. Going forward from record 12, a student of the same
        // name with id 15 still follows, while id 9 is behind. The first comparison gives SQLite a
        // bound to seek to in the index.
        selection.where(key + beyond + "= ? AND (" + key + " <> ? OR recno" + beyond + " ?)",
                        {std::string_view(here), std::string_view(here), *from});
    }
    // The limit is bound last because its placeholder ends the statement.
    selection.parameters.emplace_back(std::int64_t{limit});
    return database_.numbers(selection.select("recno", direction) + " LIMIT ?",
                             selection.parameters);
}

std::optional<RecordId> StudentTable::seekName(const Range& range, std::string_view name) const {
    const std::string capitals = upper(name);
    Selection selection({.order = Order::names, .range = range});
    // A beginning is enough, since a shorter text sorts before its continuations: SMI comes to
    // SMITH if no name lies between. The view borrows from `capitals`, which must outlive the
    // query.
    selection.where(sql::orderKey(Order::names) + " >= ?", {std::string_view(capitals)});
    return selection.first(database_);
}

std::optional<RecordId> StudentTable::seekPsid(const Range& range, std::int64_t psid) const {
    Selection selection({.order = Order::psid, .range = range});
    selection.where("psid >= ?", {psid});
    return selection.first(database_);
}

RecordId StudentTable::add(const Student& student) {
    const std::string capitals = sql::nameInCapitals(student);
    Database::Parameters values = valuesOf(studentFields(), student);
    // The order is that of withMarks(), from which the INSERT was made. The id in `student` is not
    // used; the table gives the new one.
    values.insert(values.end(), {student.deleted, std::string_view(capitals)});
    database_.run(insert_, values);
    return database_.lastInsertedId();
}

Student StudentTable::change(RecordId id, const Change& change) {
    const Student before = fetch(id);
    Student after = before;
    change(after);
    // The record is chosen by the id in `before`, so a change that alters the id of its copy
    // cannot redirect the write.
    save(before, after);
    return after;
}

void StudentTable::changeAll(const Change& change) {
    changeEach({}, change);
}

void StudentTable::changeAll(const Range& range, const Change& change) {
    changeEach({.range = range}, change);
}

void StudentTable::replaceAll(const std::function<void()>& fill) {
    rebuildOrders([&] {
        database_.run("DELETE FROM " + table);
        fill();
    });
}

void StudentTable::pack() {
    // The remaining students keep their ids.
    database_.run("DELETE FROM " + table + " WHERE deleted <> 0");
}

void StudentTable::rebuildOrders(const std::function<void()>& work) {
    database_.transaction([&] {
        for (const Order order : sql::indexedOrders) {
            // IF EXISTS lets this run where the orders are not there yet, as when create() makes a
            // new table.
            database_.run("DROP INDEX IF EXISTS " + sql::indexName(order));
        }
        work();
        for (const Order order : sql::indexedOrders) {
            database_.run(sql::createIndex(order));
        }
    });
}

// The pass goes in record order, the one order in which no change can move a student.
void StudentTable::changeEach(const StudentQuery& query, const Change& change) {
    // The query must leave `fields` empty. save() writes whole groups, so a field that was not
    // read would be stored as blank along with a changed neighbor.
    database_.transaction([&] {
        forEach(query, [&](const Student& before) {
            Student after = before;
            change(after);
            save(before, after);
        });
    });
}

void StudentTable::save(const Student& before, const Student& after) {
    const auto differs = [&](const StudentField& field) {
        return field.get(before) != field.get(after);
    };
    const std::string capitals = sql::nameInCapitals(after);
    unsigned changedGroups = 0;
    Database::Parameters values;
    // Values are gathered group by group in the same order in which updateOf() lists the columns;
    // the two loops must stay in step.
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        const Group& group = groups_[i];
        // The deletion mark is not among the fields, so it is compared separately and counts as a
        // change of the key group.
        if (std::ranges::none_of(group.fields, differs) &&
            !(group.holdsKeys && before.deleted != after.deleted)) {
            continue;
        }
        // Bit i stands for group i: changes in groups 0 and 3 give 1 + 8 = 9.
        changedGroups |= 1U << i;
        for (const StudentField& field : group.fields) {
            values.push_back(field.get(after));
        }
        if (group.holdsKeys) {
            values.insert(values.end(), {after.deleted, std::string_view(capitals)});
        }
    }
    if (changedGroups != 0) {
        // The id comes after all column values, to pick the record.
        values.emplace_back(before.id);
        database_.run(updateOf(changedGroups), values);
    }
}

const std::string& StudentTable::updateOf(unsigned groups) {
    // An empty text means that this set of groups has not come up before. The reference stays
    // valid as the map grows, since an unordered_map does not move its elements.
    std::string& update = updates_[groups];
    if (update.empty()) {
        std::vector<Column> columns;
        for (std::size_t i = 0; i < groups_.size(); ++i) {
            if ((groups >> i & 1U) != 0) {
                columns.insert(columns.end(), groups_[i].fields.begin(), groups_[i].fields.end());
                columns = groups_[i].holdsKeys ? withMarks(columns) : columns;
            }
        }
        update = sql::update(table, columns);
    }
    return update;
}

} // namespace zarn
