#include "import/import_row.h"

#include <algorithm>

namespace zarn {
namespace {

// Each reader returns what it read, or none with its reason.
template <class Member, class Value>
void keep(ImportRow& row, Member ImportRow::*member, std::string_view cell,
          const Reading<Value>& read, const CellReading& reading) {
    if (read.isRefused()) {
        row.unread.push_back({member, reading.title, std::string(bareCell(cell)), read.reason,
                              reading.isAside, reading.guardsPlaces});
    }
}

void take(ImportRow& row, FileId ImportRow::*member, std::string_view cell,
          const CellReading& reading) {
    const Reading<std::int64_t> id = readId(cell);
    FileId& taken = row.*member;
    taken.number = id.value.value_or(0);
    taken.cell.clear();
    if (taken.number == 0) {
        taken.cell = bareCell(cell);
    }
    keep(row, member, cell, id, reading);
}

void take(ImportRow& row, Grade ImportRow::*member, std::string_view cell,
          const CellReading& reading) {
    const Reading<GradeValue> grade = readGrade(cell);
    row.*member = grade.value ? std::string_view(grade.value->text) : std::string_view();
    keep(row, member, cell, grade, reading);
}

void take(ImportRow& row, Score ImportRow::*member, std::string_view cell,
          const CellReading& reading) {
    const Reading<std::string> score = readScore(cell, reading.scale);
    row.*member = score.value.value_or(std::string());
    keep(row, member, cell, score, reading);
}

void take(ImportRow& row, Date ImportRow::*member, std::string_view cell,
          const CellReading& reading) {
    const Reading<Date> date = readDate(cell);
    row.*member = date.value.value_or(Date());
    keep(row, member, cell, date, reading);
}

// A flag, such as the task's qualifying indicator: only whether it is 0 counts.
void take(ImportRow& row, Number<18> ImportRow::*member, std::string_view cell,
          const CellReading&) {
    row.*member = wholeNumber(cell);
}

void take(ImportRow& row, Mark ImportRow::*member, std::string_view cell, const CellReading&) {
    row.*member = cell;
}

// No name is this long; the cut keeps a file of the wrong kind from filling the memory.
void take(ImportRow& row, std::string ImportRow::*member, std::string_view cell,
          const CellReading&) {
    row.*member = left(trimmed(cell), 50);
}

std::string shown(const FileId& id) {
    return id.number != 0 ? std::to_string(id.number) : id.cell;
}

std::string shown(Number<18> number) {
    return std::to_string(number);
}

std::string shown(Date date) {
    return date.text();
}

std::string shown(std::string_view text) {
    return std::string(text);
}

} // namespace

void fill(ImportRow& row, RowMember member, std::string_view cell, const CellReading& reading) {
    std::visit([&](auto which) { take(row, which, cell, reading); }, member);
}

const UnreadCell* unreadCell(const ImportRow& row, RowMember member) {
    const auto found = std::ranges::find(row.unread, member, &UnreadCell::member);
    return found == row.unread.end() ? nullptr : &*found;
}

std::string textOf(const ImportRow& row, RowMember member) {
    if (const UnreadCell* cell = row.unread.empty() ? nullptr : unreadCell(row, member)) {
        return cell->text;
    }
    return std::visit([&](auto which) { return shown(row.*which); }, member);
}

void swapScores(ImportRow& row, Score ImportRow::*one, Score ImportRow::*other) {
    std::swap(row.*one, row.*other);
    for (UnreadCell& cell : row.unread) {
        if (cell.member == RowMember(one)) {
            cell.member = other;
        } else if (cell.member == RowMember(other)) {
            cell.member = one;
        }
    }
}

void narrowScore(ImportRow& row, Score ImportRow::*score, const CellReading& reading) {
    const Score read = row.*score;
    if (!read.empty()) {
        take(row, score, read, reading);
    }
}

} // namespace zarn
