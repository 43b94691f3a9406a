#pragma once

#include <cstddef>
#include <vector>

namespace zarn {

/// What SQLite does to a disk. Removing the journal is the step that commits a transaction.
enum class DiskStep { WriteJournal, WriteDatabase, Truncate, Sync, Remove };

enum class Fault {
    OneStepFails,
    AllStepsFail, ///< from then on, so that the rollback fails as well
    Killed,       ///< the process, as soon as the step is done
};

/// While it lasts, every database that is opened is written through it. It must outlast them.
/// Syncs are counted but not made: what has been written outlives a killed process without them.
class FaultyDisk {
public:
    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    /// Lets `fault` strike at that step, counted from 0 and from now.
    void arm(Fault fault, std::size_t step);

    /// Ends the fault, and gives the steps since the disk was last armed or repaired.
    std::vector<DiskStep> repair();

    /// A starved cache has no memory to spare, so that changed pages reach the file long before
    /// the commit, as they do in a large district.
    void starveCache(bool starved);
};

} // namespace zarn
