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

} // namespace zarn
