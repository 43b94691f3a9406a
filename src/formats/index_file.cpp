// Each tag is a header and a tree of nodes, built from the leaves up. The file begins with the
// directory, itself a tag, whose keys are the tags' names and whose record numbers are their
// offsets.
#include "formats/index_file.h"

#include "formats/bytes.h"

#include <algorithm>
#include <bit>

namespace zarn {
namespace {

constexpr std::size_t headerSize = 1024;
constexpr std::size_t nodeSize = 512;
constexpr std::size_t nodeHeadSize = 12;
constexpr std::size_t leafHeadSize = 12;
constexpr std::size_t leafEntrySize = 6;
constexpr U32 noNode = 0xFFFFFFFF;
constexpr U16 rootFlag = 1;
constexpr U16 leafFlag = 2;
constexpr U8 tagOptions = 0x60;
constexpr U8 directoryOptions = 0xE0;
constexpr int tagNameWidth = 10;

struct Entry {
    std::string_view key; ///< at the tag's full width
    U32 record = 0;
    U32 child = 0; ///< in an inner node, the node whose last key this is
};

// One level of a tree: runs of entries, each of which fills a node.
using Level = std::vector<std::span<const Entry>>;

std::size_t keySize(const IndexTag& tag) {
    return tag.width == 0 ? sizeof(double) : tag.width;
}

std::string_view withoutPadding(const IndexTag& tag, std::string_view key) {
    return key.substr(0, key.find_last_not_of(tag.width == 0 ? '\0' : ' ') + 1);
}

// The bytes of a key, which compare as its values do.
std::string encoded(const IndexTag& tag, const IndexKey& key) {
    if (const auto* number = std::get_if<std::int64_t>(&key)) {
        const auto bits = std::bit_cast<U64>(static_cast<double>(*number));
        return bigEndian(*number < 0 ? ~bits : bits | U64(1) << 63);
    }
    std::string bytes = toCodePage(std::get<std::string>(key));
    bytes.resize(tag.width, ' ');
    return bytes;
}

// Without entries there is still one node.
Level intoNodes(const IndexTag& tag, std::span<const Entry> entries, bool leaves) {
    const std::size_t room = nodeSize - nodeHeadSize - (leaves ? leafHeadSize : 0);
    Level level;
    std::size_t first = 0;
    std::size_t used = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::size_t size = leaves ? leafEntrySize + withoutPadding(tag, entries[i].key).size()
                                        : keySize(tag) + 2 * sizeof(U32);
        if (used + size > room) {
            level.push_back(entries.subspan(first, i - first));
            first = i;
            used = 0;
        }
        used += size;
    }
    level.push_back(entries.subspan(first));
    return level;
}

std::string leafContent(const IndexTag& tag, std::span<const Entry> entries) {
    std::string bytes(nodeSize - nodeHeadSize, '\0');
    char* entryEnd = bytes.data() + leafHeadSize;
    char* keyStart = bytes.data() + bytes.size();
    for (const Entry& entry : entries) {
        const std::string_view key = withoutPadding(tag, entry.key);
        constexpr U8 sharedPrefix = 0;
        entryEnd = put(entryEnd, entry.record, sharedPrefix, U8(entry.key.size() - key.size()));
        keyStart -= key.size();
        key.copy(keyStart, key.size());
    }
    // The free bytes, then the masks and the bit counts of an entry's three numbers.
    put(bytes.data(), U16(keyStart - entryEnd), U32(0xFFFFFFFF), U8(0xFF), U8(0xFF), U8(32), U8(8),
        U8(8), U8(leafEntrySize));
    return bytes;
}

std::string innerContent(std::span<const Entry> entries) {
    std::string bytes;
    for (const Entry& entry : entries) {
        bytes.append(entry.key).append(bigEndian(entry.record)).append(bigEndian(entry.child));
    }
    return zeroFilled(bytes, nodeSize - nodeHeadSize);
}

// The nodes as they stand in the file from `offset`, the root last.
std::string tree(const IndexTag& tag, std::vector<Entry> entries, std::size_t offset) {
    std::ranges::stable_sort(entries, {}, &Entry::key);
    std::string bytes;
    for (bool leaves = true;; leaves = false) {
        const Level level = intoNodes(tag, entries, leaves);
        const bool isRoot = level.size() == 1;
        std::vector<Entry> above;
        for (const auto& node : level) {
            const auto place = U32(offset + bytes.size());
            bytes += littleEndian(U16((isRoot ? rootFlag : 0) | (leaves ? leafFlag : 0)),
                                  U16(node.size()),
                                  &node == &level.front() ? noNode : U32(place - nodeSize),
                                  &node == &level.back() ? noNode : U32(place + nodeSize));
            bytes += leaves ? leafContent(tag, node) : innerContent(node);
            if (isRoot) {
                return bytes;
            }
            above.push_back({node.back().key, node.back().record, place});
        }
        entries = std::move(above);
    }
}

std::string tagBytes(const IndexTag& tag, U8 options, std::vector<Entry> entries,
                     std::size_t offset) {
    const std::string nodes = tree(tag, std::move(entries), offset + headerSize);
    const auto root = U32(offset + headerSize + nodes.size() - nodeSize);
    const auto expressionEnd = U16(tag.expression.size() + 1);
    const std::string header =
        zeroFilled(littleEndian(root, noNode, U32(0), U16(keySize(tag)), options, U8(1)), 504) +
        littleEndian(expressionEnd, U16(1), U16(0), expressionEnd) + tag.expression;
    return zeroFilled(header, headerSize) + nodes;
}

std::string directory(std::span<const IndexTag> tags, std::span<const U32> offsets) {
    const IndexTag names{.width = tagNameWidth};
    std::vector<std::string> keys(tags.size());
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        keys[i] = encoded(names, upper(tags[i].name));
        entries.push_back({keys[i], offsets[i]});
    }
    return tagBytes(names, directoryOptions, std::move(entries), 0);
}

} // namespace

IndexBuilder::IndexBuilder(std::vector<IndexTag> tags)
    : tags_(std::move(tags)), keys_(tags_.size()) {}

void IndexBuilder::add(const std::vector<IndexKey>& keys) {
    for (std::size_t i = 0; i < tags_.size(); ++i) {
        keys_[i] += encoded(tags_[i], keys.at(i));
    }
}

void IndexBuilder::writeTo(OutputFile& output) const {
    // The directory's size does not depend on the offsets, which are filled in at the end.
    std::vector<U32> offsets(tags_.size());
    std::string bytes = directory(tags_, offsets);
    output.write(bytes);
    std::size_t offset = bytes.size();
    for (std::size_t i = 0; i < tags_.size(); ++i) {
        const std::string_view keys = keys_[i];
        const std::size_t size = keySize(tags_[i]);
        std::vector<Entry> entries;
        for (std::size_t start = 0; start < keys.size(); start += size) {
            entries.push_back({keys.substr(start, size), U32(entries.size() + 1)});
        }
        bytes = tagBytes(tags_[i], tagOptions, std::move(entries), offset);
        output.write(bytes);
        offsets[i] = U32(offset);
        offset += bytes.size();
    }
    output.overwrite(0, directory(tags_, offsets));
}

} // namespace zarn
