// After the header come, in sectors of 512 bytes: the stream, the directory, the allocation table
// (FAT), which chains each sector to the next, and the list of the FAT's own sectors (DIFAT) as far
// as the header has no room for it.
#include "formats/compound_file.h"

#include "formats/bytes.h"

#include <algorithm>

namespace zarn {
namespace {

constexpr std::size_t sectorSize = 512;
constexpr U32 linksPerSector = sectorSize / 4;
constexpr U32 listedInHeader = 109;
constexpr U32 listedPerDifatSector = linksPerSector - 1; // the last link leads to the next sector

// A shorter stream would have to live in a second allocation scheme, so it is filled up to this.
constexpr std::size_t shortestStream = 4096;

constexpr U32 unused = 0xFFFFFFFF;
constexpr U32 endOfChain = 0xFFFFFFFE;
constexpr U32 fatMark = 0xFFFFFFFD;
constexpr U32 difatMark = 0xFFFFFFFC;

struct Sectors {
    explicit Sectors(std::size_t streamSize)
        : directory(U32((streamSize + sectorSize - 1) / sectorSize)), firstFat(directory + 1) {
        while (fatCount * linksPerSector < firstFat + fatCount + difatCount) {
            ++fatCount;
            difatCount += fatCount > listedInHeader + difatCount * listedPerDifatSector ? 1 : 0;
        }
    }

    U32 fat(U32 index) const { return index < fatCount ? firstFat + index : unused; }
    U32 difat(U32 index) const {
        return index < difatCount ? firstFat + fatCount + index : endOfChain;
    }

    U32 linkFrom(U32 sector) const {
        if (sector < firstFat) {
            return sector + 1 < directory ? sector + 1 : endOfChain;
        }
        if (sector < firstFat + fatCount) {
            return fatMark;
        }
        return sector < firstFat + fatCount + difatCount ? difatMark : unused;
    }

    U32 directory;
    U32 firstFat;
    U32 fatCount = 0;
    U32 difatCount = 0;
};

std::string fatList(const Sectors& sectors, U32 first, U32 count) {
    std::string bytes;
    for (U32 i = 0; i < count; ++i) {
        bytes += littleEndian(sectors.fat(first + i));
    }
    return bytes;
}

std::string header(const Sectors& sectors) {
    // Version 3.62, little-endian, sectors of 2^9 bytes and small ones of 2^6.
    const std::string kind = littleEndian(U16(62), U16(3), U16(0xFFFE), U16(9), U16(6));
    return zeroFilled("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 24) + zeroFilled(kind, 20) +
           littleEndian(sectors.fatCount, sectors.directory, U32(0), U32(shortestStream)) +
           littleEndian(endOfChain, U32(0), sectors.difat(0), sectors.difatCount) +
           fatList(sectors, 0, listedInHeader);
}

enum class EntryType : U8 { Empty = 0, Stream = 2, Root = 5 };

std::string entry(EntryType type, std::string_view name = {}, std::size_t size = 0) {
    std::string wideName;
    for (const char letter : name) {
        wideName += littleEndian(U16(letter));
    }
    const bool isRoot = type == EntryType::Root;
    const bool isUsed = type != EntryType::Empty;
    const U32 child = isRoot ? 1 : unused;
    const std::string place = littleEndian(U16(isUsed ? wideName.size() + 2 : 0), U8(type),
                                           U8(isUsed), unused, unused, child);
    return zeroFilled(zeroFilled(wideName, 64) + place, 116) +
           littleEndian(isRoot ? endOfChain : U32(0), U64(size));
}

} // namespace

void writeCompoundFile(OutputFile& output, std::string_view streamName, std::size_t streamSize,
                       const std::function<void()>& writeStream) {
    const std::size_t filledSize = std::max(streamSize, shortestStream);
    const Sectors sectors(filledSize);
    output.write(header(sectors));
    writeStream();
    output.write(zeroFilled({}, sectors.directory * sectorSize - streamSize));
    output.write(entry(EntryType::Root, "Root Entry") +
                 entry(EntryType::Stream, streamName, filledSize) + entry(EntryType::Empty) +
                 entry(EntryType::Empty));
    for (U32 sector = 0; sector < sectors.fatCount * linksPerSector; ++sector) {
        output.write(littleEndian(sectors.linkFrom(sector)));
    }
    for (U32 i = 0; i < sectors.difatCount; ++i) {
        const U32 first = listedInHeader + i * listedPerDifatSector;
        output.write(fatList(sectors, first, listedPerDifatSector) +
                     littleEndian(sectors.difat(i + 1)));
    }
}

} // namespace zarn
