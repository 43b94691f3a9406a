#include "formats/line_reader.h"

#include "core/code_page.h"

#include <algorithm>
#include <array>

namespace zarn {
namespace {

constexpr std::size_t blockSize = 64 << 10;
constexpr std::size_t none = std::string_view::npos;
constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
constexpr char endOfFileMark = '\x1A';

// A file that is not text mostly gives itself away by a zero byte; these need not hold one.
constexpr std::array<std::string_view, 5> otherSignatures{"%PDF-", "{\\rtf", "PK\x03\x04",
                                                          "\xD0\xCF\x11\xE0", "\x1F\x8B"};

Failure notText(const Path& file) {
    return fileFailure(file, "is not a text file. Save it as text or CSV and choose that file.");
}

bool isUtf8(std::string_view bytes) {
    return isAscii(bytes) || QByteArrayView(bytes).isValidUtf8();
}

// The bytes at the end of `bytes` that may begin a character which the next block completes.
std::size_t openEnd(std::string_view bytes) {
    for (std::size_t count = 1; count <= std::min<std::size_t>(3, bytes.size()); ++count) {
        if (static_cast<unsigned char>(bytes[bytes.size() - count]) >= 0xC0) {
            return count;
        }
    }
    return 0;
}

} // namespace

LineReader::LineReader(const Path& file) : file_(file) {
    const std::string head(file_.read(8));
    if (std::ranges::any_of(otherSignatures, [&](auto other) { return head.starts_with(other); })) {
        throw notText(file);
    }
    if (head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF")) {
        encoding_ = Encoding::Utf16;
    } else if (!head.starts_with(utf8Mark) && !holdsOnlyUtf8()) {
        encoding_ = Encoding::CodePage;
    }
    file_.seek(head.starts_with(utf8Mark) ? utf8Mark.size() : 0);
}

// The whole file decides, since a few letters of the code page can pass for UTF-8 by chance.
bool LineReader::holdsOnlyUtf8() {
    for (std::size_t offset = 0;;) {
        file_.seek(offset);
        std::string_view block = file_.read(blockSize);
        if (block.size() < blockSize) {
            return isUtf8(block);
        }
        block.remove_suffix(openEnd(block));
        if (!isUtf8(block)) {
            return false;
        }
        offset += block.size();
    }
}

bool LineReader::readBlock() {
    buffer_.erase(0, start_);
    start_ = 0;
    const std::size_t kept = buffer_.size();
    if (kept > longestRow) {
        throw lineFailure(file_.path(), number_ + 1, "the line is too long to be a row of data.");
    }
    const std::string_view block = file_.read(blockSize);
    if (encoding_ == Encoding::Utf16) {
        const QString text = fromUtf16_(QByteArrayView(block));
        buffer_ += QByteArray(toUtf8_(text)).toStdString();
    } else {
        buffer_ += block;
    }
    if (buffer_.find('\0', kept) != none) {
        throw notText(file_.path());
    }
    return !block.empty();
}

// Two searches for one byte are much quicker than one for either. Going by stretches keeps the
// search for the kind of line end that the file lacks from running through the whole buffer.
std::size_t LineReader::findLineEnd(std::size_t from) const {
    constexpr std::size_t stretchSize = 1024;
    for (; from < buffer_.size(); from += stretchSize) {
        const std::string_view stretch = std::string_view(buffer_).substr(from, stretchSize);
        const std::size_t feed = stretch.find('\n');
        const std::size_t end = std::min(feed, stretch.substr(0, feed).find('\r'));
        if (end != none) {
            return from + end;
        }
    }
    return none;
}

std::optional<std::string_view> LineReader::next() {
    std::size_t end = findLineEnd(start_);
    // A carriage return at the buffer's end may be the first half of a line end.
    while (end == none || end + 1 == buffer_.size()) {
        const bool more = readBlock();
        end = findLineEnd(start_);
        if (!more) {
            break;
        }
    }
    if (start_ == buffer_.size()) {
        return std::nullopt;
    }
    end = std::min(end, buffer_.size());
    std::string_view line = std::string_view(buffer_).substr(start_, end - start_);
    start_ = std::min(end + (buffer_.compare(end, 2, "\r\n") == 0 ? 2 : 1), buffer_.size());
    ++number_;
    while (line.ends_with(endOfFileMark)) {
        line.remove_suffix(1);
    }
    return decoded(line);
}

std::string_view LineReader::decoded(std::string_view line) {
    // Also in a file marked as UTF-8, a line that is not was added in the code page.
    if (encoding_ == Encoding::CodePage ? isAscii(line) : isUtf8(line)) {
        return line;
    }
    converted_ = fromCodePage(line);
    return converted_;
}

} // namespace zarn
