// The two floors: SQLite's own time for the same students, with none of the program's code.
#include "records/data_folder.h"
#include "trial.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace zarn {
namespace {

// Steps through one statement, reading every column of every row that it gives.
void timeStatement(Trial& trial, const std::string& sql) {
    sqlite3* connection = nullptr;
    sqlite3_stmt* statement = nullptr;
    sqlite3_open(pathText(trial.folder / data_folder::districtFile).c_str(), &connection);
    // The program's own cache: a smaller one would flatter it by slowing the floor.
    sqlite3_exec(connection, "PRAGMA cache_size = -32768", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr);
    int result = SQLITE_ERROR;
    trial.measure([&] {
        const int columns = sqlite3_column_count(statement);
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            for (int column = 0; column < columns; ++column) {
                benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
            }
        }
    });
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    if (result != SQLITE_DONE) {
        throw std::runtime_error(sqlite3_errstr(result));
    }
}

const Work read(std::string(readFloor), {},
                [](Trial& trial) { timeStatement(trial, "SELECT * FROM gtdata"); });

// SQLite does not write a row that stays the same, so one date does change.
const Work rewrite(std::string(writeFloor), {}, [](Trial& trial) {
    Row assignments;
    for (const StudentField& field : studentFields()) {
        assignments.push_back(field.name + " = " +
                              (field.name == "l_update" ? "'2026-01-01'" : field.name));
    }
    timeStatement(trial, "UPDATE gtdata SET " + join(assignments, ", "));
});

} // namespace
} // namespace zarn
