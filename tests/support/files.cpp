#include "support/files.h"

#include "ui/qt_text.h"

#include <QTemporaryDir>

#include <fstream>
#include <sstream>

namespace zarn {

TemporaryFolder::TemporaryFolder() {
    QTemporaryDir folder;
    folder.setAutoRemove(false);
    path_ = toPath(folder.path());
}

TemporaryFolder::~TemporaryFolder() {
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

} // namespace zarn
