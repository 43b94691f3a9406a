/*
 * Wraps one SQLite connection. Apart from the rollback, statements run through query, which
 * prepares an SQL text at its first use, keeps the statement for later calls and hands every row
 * to a visitor. The result codes of opening, preparing, binding and stepping go to check, which
 * turns a bad one into a Failure that names the file.
 */
#include "store/database.h"

#include <sqlite3.h>

namespace zarn {
namespace {

// Texts are not copied: the parameters outlive the query that they are bound to.
int bindValue(sqlite3_stmt* statement, int place, const Value& value) {
    if (const auto* text = std::get_if<std::string_view>(&value)) {
        // An empty view may hold a null pointer, which SQLite would bind as NULL instead of an
        // empty text.
        return sqlite3_bind_text(statement, place, text->empty() ? "" : text->data(),
                                 static_cast<int>(text->size()), SQLITE_STATIC);
    }
    if (const auto* date = std::get_if<Date>(&value)) {
        // The text of iso() need not outlast this call, so SQLite is told to copy it. An empty
        // date is bound as NULL.
        return date->empty()
                   ? sqlite3_bind_null(statement, place)
                   : sqlite3_bind_text(statement, place, date->iso().c_str(), -1, SQLITE_TRANSIENT);
    }
    const auto* logical = std::get_if<bool>(&value);
    return sqlite3_bind_int64(statement, place, logical ? *logical : std::get<std::int64_t>(value));
}

} // namespace

std::int64_t ResultRow::number(int column) const {
    return sqlite3_column_int64(statement_, column);
}

// NULL reads as an empty text. The view points into SQLite's memory and ends with the next step or
// reset, so a visitor must copy what it keeps.
std::string_view ResultRow::text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? text : "";
}

Value ResultRow::value(int column, FieldType type) const {
    switch (type) {
    case FieldType::Number:
        return number(column);
    case FieldType::Logical:
        return number(column) != 0;
    case FieldType::Date:
        return Date::parse(text(column));
    case FieldType::Text:
        break;
    }
    return text(column);
}

Database::Database(Path file, std::string remedy)
    : file_(std::move(file)), remedy_(std::move(remedy)), connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result =
        sqlite3_open_v2(pathText(file_).c_str(), &connection,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Taken over before the check, because SQLite can hand out a connection even when opening
    // fails, and that one must be closed too.
    connection_.reset(connection);
    check(result);
    // A virus scanner or a backup program may hold the file for a moment.
    sqlite3_busy_timeout(connection, 2000);
    run("PRAGMA synchronous = FULL");
    // A negative size is in KiB, so the cache may grow to 32 MiB.
    run("PRAGMA cache_size = -32768");
}

void Database::run(const std::string& sql, const Parameters& parameters) {
    query(sql, parameters, [](const ResultRow&) {});
}

// A kept statement is borrowed with sqlite3_reset as its deleter, so it is ready for the next call
// even if the visitor throws. One made for a nested call is finalized instead.
void Database::query(const std::string& sql, const Parameters& parameters,
                     const std::function<void(const ResultRow&)>& visit) {
    auto kept = statements_.find(sql);
    if (kept == statements_.end()) {
        kept = statements_.emplace(sql, prepare(sql)).first;
    }
    // A visitor may ask the very query that it is being called from.
    const Statement statement = sqlite3_stmt_busy(kept->second.get())
                                    ? prepare(sql)
                                    : Statement(kept->second.get(), sqlite3_reset);

    int place = 0;
    for (const Value& parameter : parameters) {
        check(bindValue(statement.get(), ++place, parameter));
    }
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
        visit(ResultRow(statement.get()));
    }
    check(result);
}

std::vector<std::int64_t> Database::numbers(const std::string& sql, const Parameters& parameters) {
    std::vector<std::int64_t> found;
    query(sql, parameters, [&](const ResultRow& row) { found.push_back(row.number(0)); });
    return found;
}

// Throws std::out_of_range if no row comes back, so it suits queries that always give one.
std::int64_t Database::number(const std::string& sql, const Parameters& parameters) {
    return numbers(sql, parameters).at(0);
}

void Database::transaction(const std::function<void()>& work) {
    // Within a running transaction the work simply joins it; a failure then travels up, and the
    // outermost call rolls everything back.
    if (sqlite3_get_autocommit(connection_.get()) == 0) {
        work();
        return;
    }
    // Takes the write lock at once, so another writer shows up here and not halfway through the
    // work.
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // Unchecked on purpose: after some errors SQLite has rolled back already, and a rollback
        // that fails is finished from the journal when the file is next read.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::int64_t Database::lastInsertedId() const {
    return sqlite3_last_insert_rowid(connection_.get());
}

// SQLite opens a write-protected file for reading only instead of failing, so this has to be asked
// for.
bool Database::isReadOnly() const {
    return sqlite3_db_readonly(connection_.get(), "main") == 1;
}

Failure Database::unusable(const std::string& why) const {
    return Failure(pathText(file_) + " " + why + ". " + remedy_);
}

Database::Statement Database::prepare(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

void Database::check(int result) const {
    switch (result) {
    case SQLITE_OK:
    case SQLITE_DONE:
        return;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        throw unusable("is damaged, or is not a Z.A.R.N. data file");
    case SQLITE_ERROR: // a table, a column or an order is missing
        throw unusable("is damaged (" + std::string(sqlite3_errmsg(connection_.get())) + ")");
    case SQLITE_FULL:
        throw Failure(pathText(file_) + " could not be written: the disk is full.");
    case SQLITE_READONLY:
        throw Failure(pathText(file_) + " could not be written: it or its folder is read-only.");
    case SQLITE_BUSY:
        throw Failure(pathText(file_) + " is in use by another program.");
    default:
        throw Failure(pathText(file_) + " could not be read or written (" +
                      sqlite3_errmsg(connection_.get()) + ").");
    }
}

} // namespace zarn
