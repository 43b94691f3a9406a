// The student table `gtdata`. There is no current record: a caller says which students it wants,
// in which order, and they are streamed to it one at a time.
#pragma once

#include "records/range.h"
#include "records/student_fields.h"
#include "store/database.h"
#include "store/student_orders.h"

#include <optional>

namespace zarn {

/// Which students a query sees, by their deletion mark.
enum class Deleted { Hidden, Included, Only };

struct StudentQuery {
    Order order = Order::record;
    std::optional<Range> range; ///< none: every school and grade
    Deleted deleted = Deleted::Hidden;
    StudentFields fields; ///< when given, only these are read and all others stay blank
};

enum class Direction { Forward, Backward };

class StudentTable {
public:
    using Visit = std::function<void(const Student&)>;
    using Test = std::function<bool(const Student&)>;
    using Change = std::function<void(Student&)>;

    explicit StudentTable(Database& database);

    void create();

    // Reading

    void forEach(const StudentQuery& query, const Visit& visit) const;

    /// The students of the query or, given a test, those of them who pass it.
    std::vector<RecordId> ids(const StudentQuery& query, const Test& test = {}) const;

    Student fetch(RecordId id) const;

    /// Streams those fields of just these students, in the order given. For a long list it is much
    /// quicker than fetching each.
    void fetchEach(const std::vector<RecordId>& ids, const StudentFields& fields,
                   const Visit& visit) const;

    /// The first student, in record order, who has the ID. Nobody has the ID 0.
    std::optional<RecordId> find(Key key, std::int64_t number) const;

    /// Every student who has the ID, in record order, those marked deleted among them.
    std::vector<RecordId> holders(Key key, std::int64_t number) const;

    // Walking a range in name order

    /// Up to `limit` students of the range beyond `from`, nearest first; without `from`, starting
    /// at the range's one end. `from` may itself be deleted or lie outside the range.
    std::vector<RecordId> walk(const Range& range, Direction direction,
                               std::optional<RecordId> from, int limit) const;

    /// The first student of the range whose last name is not before `name`, in capitals.
    std::optional<RecordId> seekName(const Range& range, std::string_view name) const;

    /// The first student of the range, in that order, whose PowerSchool ID is not below `psid`.
    std::optional<RecordId> seekPsid(const Range& range, std::int64_t psid) const;

    // Writing. Each call is all or nothing, and writes only what differs.

    RecordId add(const Student& student);

    /// Lets `change` work on one student, stores the outcome and returns it.
    Student change(RecordId id, const Change& change);

    /// Hands every student to `change` exactly once, wherever the change moves it in the orders.
    /// Students marked deleted are passed over.
    void changeAll(const Change& change);
    void changeAll(const Range& range, const Change& change);

    /// Replaces every student by those that `fill` adds, building the orders once at the end.
    void replaceAll(const std::function<void()>& fill);

    /// Removes the students marked deleted for good.
    void pack();

    /// Runs `work` without the orders and builds them afresh, which is quicker than moving most
    /// students in them. Meanwhile only record order can be asked for, and nobody can be found.
    /// When `work` itself ends by rebuilding them, they are not built a second time.
    void rebuildOrders(const std::function<void()>& work);

private:
    /// Columns that are written together when any of them has changed.
    struct Group {
        StudentFields fields;
        bool holdsKeys = false;
    };

    void changeEach(const StudentQuery& query, const Change& change);
    void save(const Student& before, const Student& after);
    const std::string& updateOf(unsigned groups);

    Database& database_;
    std::vector<Group> groups_;
    std::string insert_;
    std::string selectById_;
    std::unordered_map<unsigned, std::string> updates_; ///< by the set of groups that they write
};

} // namespace zarn
