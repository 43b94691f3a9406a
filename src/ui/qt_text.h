// Between the program's UTF-8 and Qt's strings.
#pragma once

#include "core/path.h"

#include <QString>

#include <string_view>

namespace zarn {

inline QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString pathToQt(const Path& path) {
    return QString::fromStdU16String(path.u16string());
}

inline Path toPath(const QString& text) {
    return text.toStdU16String();
}

} // namespace zarn
