/*
 * Gives tests a folder to write in, and reads or makes the bytes of files.
 */
#include "support/files.h"

#include "ui/qt_text.h"

#include <QString>
#include <QTemporaryDir>

#include <fstream>
#include <sstream>

namespace zarn {

TemporaryFolder::TemporaryFolder() {
    QTemporaryDir folder;
    // Otherwise the folder would be gone once this constructor returns; the destructor removes it
    // instead.
    folder.setAutoRemove(false);
    path_ = toPath(folder.path());
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, remove_all reports a failure here instead of throwing from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

Path TemporaryFolder::write(std::string_view name, std::string_view bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
    return path_ / name;
}

std::string contentsOf(const Path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

Path projectFile(std::string_view relative) {
    return Path(ZARN_SOURCE_DIR) / relative;
}

std::string unicodeText(std::string_view utf8, bool lowByteFirst) {
    const QString wide = QChar(QChar::ByteOrderMark) +
                         QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    std::string bytes;
    for (const QChar unit : wide) {
        // "A" becomes FF FE 41 00 with the low byte first, else FE FF 00 41; the cast keeps the
        // low eight bits.
        const char16_t code = unit.unicode();
        bytes += static_cast<char>(lowByteFirst ? code : code >> 8);
        bytes += static_cast<char>(lowByteFirst ? code >> 8 : code);
    }
    return bytes;
}

} // namespace zarn
