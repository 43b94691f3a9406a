#pragma once

#include "records/program_values.h"
#include "store/store.h"

#include <QLockFile>

namespace zarn {

/// Holds the data folder for this program alone. A lock left by a program that was killed does not
/// count; a folder that is in use, or can't be written, is a Failure.
class FolderLock {
public:
    explicit FolderLock(const Path& folder);

private:
    QLockFile file_;
};

/// Puts the district record in order and gives the program-wide values of a start on `today`.
ProgramValues startUp(Store& store, Date today);

} // namespace zarn
