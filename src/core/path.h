#pragma once

#include <filesystem>
#include <string>

namespace zarn {

using Path = std::filesystem::path;

/// The path as UTF-8 on every platform, for a message or a library.
inline std::string pathText(const Path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

/// Whether the disk that holds `file` is all but full: less than a block of writing is left on it,
/// for the user. A write that failed there failed for want of room, whatever the system called
/// it. A disk that can't be asked, or has no room at all to give, such as a CD, is not taken to be
/// full.
inline bool isNearlyFull(const Path& file) {
    std::error_code unknown;
    const Path folder = std::filesystem::absolute(file, unknown).parent_path();
    const std::filesystem::space_info space = std::filesystem::space(folder, unknown);
    return !unknown && space.capacity > 0 && space.available < (256U << 10);
}

/// Whether a failed write of `file` met a full disk: the system named it so (`namedFull`), as
/// Linux does, or a write itself failed (`writeFailed`) on a disk that is all but full.
inline bool metFullDisk(const Path& file, bool namedFull, bool writeFailed) {
    return namedFull || (writeFailed && isNearlyFull(file));
}

} // namespace zarn
