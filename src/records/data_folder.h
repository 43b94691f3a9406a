// The files that the program keeps in its data folder.
#pragma once

#include <string_view>

namespace zarn::data_folder {

inline constexpr std::string_view districtFile = "zarn.db";
inline constexpr std::string_view stagingFile =
    "staging.db";                                         ///< rows waiting for their second file
inline constexpr std::string_view lockFile = "zarn.lock"; ///< there while the program runs

} // namespace zarn::data_folder
