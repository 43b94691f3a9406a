// The seven orders of the student table, as SQL.
//
// The keys use only SQLite's own functions, so that any SQLite tool can check or rescue the file.
// Its upper() knows no accents, so a name that has any also keeps its capitals in `name_caps`.
#pragma once

#include "records/student.h"

#include <string>

namespace zarn {

/// Students with equal keys stay in record order. Names compare in capitals, last name first.
enum class Order {
    record,   ///< as they were added, and the quickest to read
    names,    ///< name, grade, school code
    schgrd,   ///< school code, grade, name; the grades as text: -1, 0, 1, 10, 11, 12, 2 ... 9
    schname,  ///< school code, name
    grdname,  ///< the grade's numeric value, name
    psid,     ///< PowerSchool ID
    stateid,  ///< State ID
    sch_code, ///< school code
};

namespace sql {

inline constexpr std::array indexedOrders{Order::names,   Order::schgrd, Order::schname,
                                          Order::grdname, Order::psid,   Order::stateid,
                                          Order::sch_code};

std::string indexName(Order order);
std::string createIndex(Order order);

/// The terms that the order sorts by, without the record's id.
std::string orderKey(Order order);

/// What the column `name_caps` holds for the student; empty for a name without accents.
std::string nameInCapitals(const Student& student);

} // namespace sql
} // namespace zarn
