#include "formats/text_reader.h"

#include "core/code_page.h"
#include "core/readers.h"
#include "core/text.h"
#include "formats/line_reader.h"

#include <algorithm>

namespace zarn {
namespace {

constexpr std::size_t none = std::string_view::npos;

// Takes what stands before the separator, or all there is, off `text`.
std::string_view takeUpTo(char separator, std::string_view& text) {
    const std::string_view taken(text.begin(), std::ranges::find(text, separator));
    text.remove_prefix(taken.size());
    return taken;
}

// Moves what stands before the closing quote from `text` to `value`, each doubled quote as one.
// Returns whether there was a closing quote.
bool takeQuoted(std::string_view& text, std::string& value) {
    while (true) {
        value += takeUpTo('"', text);
        if (text.empty()) {
            return false;
        }
        text.remove_prefix(1);
        if (!text.starts_with('"')) {
            return true;
        }
        value += '"';
        text.remove_prefix(1);
    }
}

// Cuts rows into their values, which it gathers end to end in one text that every row reuses.
class RowSplitter {
public:
    RowSplitter(const Path& file, Separator separator)
        : file_(file), lines_(file), separator_(separator) {}

    std::optional<DelimitedLine> next() {
        std::optional<std::string_view> line;
        do {
            line = lines_.next();
        } while (line && line->empty());
        if (!line) {
            return std::nullopt;
        }
        const std::size_t number = lines_.number();
        split(*line);
        return DelimitedLine{number, cells_};
    }

private:
    void split(std::string_view rest) {
        values_.clear();
        ends_.clear();
        for (;; rest.remove_prefix(1)) {
            separator_ == Separator::Comma ? takeCommaValue(rest) : takeTabValue(rest);
            ends_.push_back(values_.size());
            if (rest.empty()) {
                break;
            }
        }
        cells_.clear();
        std::size_t start = 0;
        for (const std::size_t end : ends_) {
            cells_.emplace_back(values_.data() + start, end - start);
            start = end;
        }
    }

    void takeTabValue(std::string_view& rest) {
        const std::string_view value = takeUpTo('\t', rest);
        if (value.starts_with('"')) {
            const std::size_t start = values_.size();
            std::string_view inside = value.substr(1);
            if (takeQuoted(inside, values_) && inside.empty()) {
                return;
            }
            values_.resize(start);
        }
        values_ += value;
    }

    void takeCommaValue(std::string_view& rest) {
        const std::size_t first = rest.find_first_not_of(' ');
        if (first == none || rest[first] != '"') {
            values_ += takeUpTo(',', rest);
            return;
        }
        rest.remove_prefix(first + 1);
        const std::size_t opened = lines_.number();
        while (!takeQuoted(rest, values_)) {
            const auto line = lines_.next();
            if (!line || values_.size() + ends_.size() > longestRow) {
                throw neverClosed(opened);
            }
            values_ += '\n';
            rest = *line;
        }
        const std::string_view after = takeUpTo(',', rest);
        if (trimmed(after).empty()) {
            return;
        }
        // What seemed to close the quote opens a value of a later row, which must not be swallowed.
        if (lines_.number() != opened) {
            throw neverClosed(opened);
        }
        values_ += after;
    }

    Failure neverClosed(std::size_t line) const {
        return lineFailure(file_, line, "a quotation mark is never closed.");
    }

    Path file_;
    LineReader lines_;
    Separator separator_;
    std::string values_;
    std::vector<std::size_t> ends_;
    std::vector<std::string_view> cells_;
};

char characterOf(Separator separator) {
    return separator == Separator::Comma ? ',' : '\t';
}

Separator otherThan(Separator separator) {
    return separator == Separator::Comma ? Separator::Tab : Separator::Comma;
}

// A file of the right form mostly tells so by its first line. One saved with semicolons, as
// spreadsheets write CSV in many countries, is of neither form, though a name may hold a comma.
bool isInOtherForm(const Path& file, Separator expected) {
    LineReader lines(file);
    bool holdsOther = false;
    while (const auto line = lines.next()) {
        const auto own = std::ranges::count(*line, characterOf(expected));
        const auto other = std::ranges::count(*line, characterOf(otherThan(expected)));
        if (own != 0 && own >= other) {
            return false;
        }
        holdsOther = holdsOther || other > std::ranges::count(*line, ';');
    }
    return holdsOther;
}

std::string_view formName(Separator separator) {
    return separator == Separator::Comma ? "a CSV file (comma delimited)"
                                         : "a tab-delimited text file";
}

Failure inOtherForm(const Path& file, Separator expected, std::string_view otherFormReader) {
    std::string problem = std::string(expected == Separator::Comma ? "has tabs" : "has commas") +
                          " between its columns; this import reads " +
                          std::string(formName(expected));
    if (!otherFormReader.empty()) {
        problem += ", and " + std::string(otherFormReader) + " " +
                   std::string(formName(otherThan(expected)));
    }
    return fileFailure(file, problem + ".");
}

bool holdsDigit(std::string_view text) {
    return text.find_first_of("0123456789") != none;
}

// A row holds a number somewhere, be it only its grade or a date; headings such as "Score 1" do
// not begin with one.
bool beginsWithDigit(std::string_view cell) {
    return holdsDigit(left(bareCell(cell), 1));
}

// What stands between the columns of a line that was not cut where this import cuts: a whole row
// of other separators in one cell. A name such as "Smith, Jr." holds no digit.
std::optional<std::string_view> otherSeparatorsIn(std::string_view value, Separator own) {
    if (!holdsDigit(value)) {
        return std::nullopt;
    }
    const std::pair<char, std::string_view> separators[] = {
        {';', "semicolons"}, {'\t', "tabs"}, {',', "commas"}, {'|', "vertical bars"}};
    for (const auto& [character, name] : separators) {
        if (character != characterOf(own) && value.find(character) != none) {
            return name;
        }
    }
    return std::nullopt;
}

} // namespace

void readDelimited(const Path& file, Separator separator,
                   const std::function<void(const DelimitedLine&)>& visit, OtherForm otherForm,
                   std::string_view otherFormReader) {
    if (isInOtherForm(file, separator)) {
        if (otherForm == OtherForm::Refused) {
            throw inOtherForm(file, separator, otherFormReader);
        }
        separator = otherThan(separator);
    }
    RowSplitter rows(file, separator);
    while (const auto row = rows.next()) {
        visit(*row);
    }
}

std::size_t cellsOfFirstRow(const Path& file, Separator separator) {
    RowSplitter rows(file, separator);
    const std::optional<DelimitedLine> row = rows.next();
    return row ? row->cells.size() : 0;
}

FixedLine::FixedLine(std::size_t lineNumber, std::string_view text)
    : number(lineNumber), text_(text), ascii_(isAscii(text)) {}

std::string_view FixedLine::field(std::size_t start, std::size_t width) const {
    if (ascii_) {
        return text_.substr(std::min(start - 1, text_.size()), width);
    }
    return left(text_.substr(left(text_, start - 1).size()), width);
}

void readFixedWidth(const Path& file, const std::function<void(const FixedLine&)>& visit) {
    LineReader lines(file);
    while (const auto line = lines.next()) {
        if (!line->empty()) {
            visit(FixedLine(lines.number(), *line));
        }
    }
}

IdCells::IdCells(const Path& file, Separator separator, std::vector<IdColumn> columns, Rule rule)
    : file_(file), separator_(separator), columns_(std::move(columns)), rule_(rule),
      refused_(columns_.size()), acceptedIn_(columns_.size()), firstRefusedIn_(columns_.size()) {}

IdCells::Kind IdCells::kindOf(const DelimitedLine& line) {
    if (!uncutSeparators_ && line.cells.size() == 1) {
        uncutSeparators_ = otherSeparatorsIn(bareCell(line.cells.front()), separator_);
    }
    refused_.assign(columns_.size(), false);
    if (std::ranges::none_of(line.cells, beginsWithDigit)) {
        return Kind::Heading;
    }
    bool holdsAnId = false;
    std::optional<std::size_t> firstRefused;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const std::string_view cell = line.cell(columns_[i].position);
        const Reading<std::int64_t> id = readId(cell, columns_[i].places);
        refused_[i] = id.isRefused();
        if (refused_[i]) {
            firstRefused = firstRefused.value_or(i);
            if (!firstRefusedIn_[i]) {
                firstRefusedIn_[i] = unreadAt(line, columns_[i]);
            }
        }
        acceptedIn_[i] = acceptedIn_[i] || !refused_[i];
        holdsAnId = holdsAnId || id.value.value_or(0) != 0;
    }
    if (firstRefused && (rule_ == Rule::EveryCell || !holdsAnId)) {
        if (!firstUnread_) {
            firstUnread_ = unreadAt(line, columns_[*firstRefused]);
        }
        return Kind::Unread;
    }
    heldAnId_ = heldAnId_ || holdsAnId;
    return Kind::Read;
}

// A line that the separator cut where a text holds it, as at the comma of "Mosley, Brenda", holds
// the other separators in its cells.
IdCells::Unread IdCells::unreadAt(const DelimitedLine& line, const IdColumn& column) const {
    Unread unread{line.number, column, std::string(bareCell(line.cell(column.position))), {}};
    for (const std::string_view cell : line.cells) {
        if (!unread.otherSeparators) {
            unread.otherSeparators = otherSeparatorsIn(bareCell(cell), separator_);
        }
    }
    return unread;
}

void IdCells::requireAnId(std::string_view whatItIs) const {
    if (!heldAnId_) {
        throw noIdIn(firstUnread_ ? firstUnread_->column : columns_.front(), firstUnread_,
                     whatItIs);
    }
    // Where each cell is judged on its own, a column in which every row holds something other than
    // an ID is not where the file keeps them: a column deleted or inserted before it, or a file of
    // another layout, puts another column's values there.
    for (std::size_t i = 0; i < columns_.size() && rule_ == Rule::EachCell; ++i) {
        if (!acceptedIn_[i]) {
            throw noIdIn(columns_[i], firstRefusedIn_[i], whatItIs);
        }
    }
}

Failure IdCells::noIdIn(const IdColumn& column, const std::optional<Unread>& unread,
                        std::string_view whatItIs) const {
    std::string problem = "has no row with a " + std::string(column.name) + " in column " +
                          std::to_string(column.position);
    // A line that was not cut may have left the ID's cell empty, or be taken for headings; and the
    // first unread line may be a heading of the right separator above them, one with a date in it.
    std::optional<std::string_view> separators;
    if (unread) {
        separators = unread->otherSeparators;
    }
    if (!separators) {
        separators = uncutSeparators_;
    }
    if (separators) {
        problem += ": its lines have " + std::string(*separators) +
                   " between their columns, and this import reads " +
                   std::string(formName(separator_));
    } else if (unread) {
        constexpr std::size_t shownCharacters = 30;
        problem += ": line " + std::to_string(unread->line) + " holds \"" +
                   std::string(left(unread->value, shownCharacters)) + "\" there";
    }
    if (!whatItIs.empty()) {
        problem += "; " + std::string(whatItIs);
    }
    return fileFailure(file_, problem + ".");
}

} // namespace zarn
