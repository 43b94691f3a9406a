#include "import/import_row.h"

namespace zarn {
namespace {

void take(FileId& id, std::string_view cell) {
    id = wholeNumber(cell);
}

void take(Date& date, std::string_view cell) {
    date = Date::parse(cell);
}

void take(Mark& mark, std::string_view cell) {
    mark = cell;
}

// No name is this long; the cut keeps a file of the wrong kind from filling the memory.
void take(std::string& name, std::string_view cell) {
    name = left(trimmed(cell), 50);
}

template <std::size_t Width>
void take(Text<Width>& text, std::string_view cell) {
    text = trimmed(cell);
}

std::string shown(FileId id) {
    return std::to_string(id);
}

std::string shown(Date date) {
    return date.text();
}

std::string shown(std::string_view text) {
    return std::string(text);
}

} // namespace

void fill(ImportRow& row, RowMember member, std::string_view cell) {
    std::visit([&](auto which) { take(row.*which, cell); }, member);
}

std::string textOf(const ImportRow& row, RowMember member) {
    return std::visit([&](auto which) { return shown(row.*which); }, member);
}

} // namespace zarn
