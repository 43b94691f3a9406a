#include "store/student_orders.h"

#include "core/code_page.h"

namespace zarn::sql {
namespace {

// Joined by char(1), which sorts below every character, the texts compare as they would at their
// full widths.
constexpr const char* name =
    "coalesce(nullif(name_caps, ''), upper(lname) || char(1) || upper(fname))";

struct Index {
    std::string name;
    std::string key;
};

Index indexOf(Order order) {
    switch (order) {
    case Order::names:
        return {"names", std::string(name) + " || char(1) || grade || char(1) || sch_code"};
    case Order::schgrd:
        return {"schgrd", std::string("sch_code, grade, ") + name};
    case Order::schname:
        return {"schname", std::string("sch_code, ") + name};
    case Order::grdname:
        return {"grdname", std::string("CAST(grade AS INTEGER), ") + name};
    case Order::psid:
        return {"psid", "psid"};
    case Order::stateid:
        return {"stateid", "stateid"};
    case Order::sch_code:
        return {"sch_code", "sch_code"};
    case Order::record:
        break;
    }
    return {};
}

} // namespace

std::string indexName(Order order) {
    return indexOf(order).name;
}

std::string orderKey(Order order) {
    return indexOf(order).key;
}

std::string createIndex(Order order) {
    // The screens walk `names` within a range. With the range's columns in the index, they pass
    // over other students without reading their records.
    const std::string carried = order == Order::names ? ", recno, deleted, grade, sch_code" : "";
    return "CREATE INDEX IF NOT EXISTS " + indexName(order) + " ON gtdata (" + orderKey(order) +
           carried + ")";
}

std::string nameInCapitals(const Student& student) {
    if (isAscii(student.lname) && isAscii(student.fname)) {
        return {};
    }
    return upper(student.lname) + '\1' + upper(student.fname);
}

} // namespace zarn::sql
