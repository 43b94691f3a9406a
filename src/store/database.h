// The one place that speaks to SQLite. Every value travels as a bound parameter, each statement is
// prepared once, and every error becomes a Failure in words that the coordinator can act on.
#pragma once

#include "core/failure.h"
#include "core/path.h"
#include "core/value.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zarn {

/// The row that a query stands on. Its texts last until the query moves on.
class ResultRow {
public:
    explicit ResultRow(sqlite3_stmt* statement) : statement_(statement) {}

    std::int64_t number(int column) const;
    std::string_view text(int column) const;
    Value value(int column, FieldType type) const;

private:
    sqlite3_stmt* statement_;
};

class Database {
public:
    using Parameters = std::vector<Value>;

    /// Opens the file, making it if there is none. `remedy` tells the user how to go on should the
    /// file prove to be damaged.
    Database(Path file, std::string remedy);

    void run(const std::string& sql, const Parameters& parameters = {});
    void query(const std::string& sql, const Parameters& parameters,
               const std::function<void(const ResultRow&)>& visit);

    /// The first column of every row.
    std::vector<std::int64_t> numbers(const std::string& sql, const Parameters& parameters = {});

    /// The first column of a query that gives one row.
    std::int64_t number(const std::string& sql, const Parameters& parameters = {});

    /// Stores all that `work` writes or, when it throws, none of it. Within another transaction it
    /// is simply a part of that one.
    void transaction(const std::function<void()>& work);

    std::int64_t lastInsertedId() const;
    bool isReadOnly() const;

    /// The failure for a file that cannot be used; `why` follows its name, as "is damaged".
    Failure unusable(const std::string& why) const;

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Statement prepare(const std::string& sql);
    void check(int result) const;

    Path file_;
    std::string remedy_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    std::unordered_map<std::string, Statement> statements_;
};

} // namespace zarn
