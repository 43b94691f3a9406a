/*
 * Opens a copied district for one trial, measures its time and peak memory, and keeps the list of
 * all works.
 */
#include "trial.h"

#include "app/start_up.h"
#include "made_up_district.h"

#include <malloc.h>

#include <chrono>
#include <fstream>

namespace zarn {
namespace {

// Linux keeps the high-water mark of a process's memory, and lets the process reset it.
void resetPeakMemory() {
    // Hands freed memory back first, or leftovers from the preparation would count towards the new
    // peak.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            // The line gives kilobytes after some blanks, which stod skips; it stops at the unit.
            // 262144 kB gives 256.
            return std::stod(line.substr(6)) / 1024;
        }
    }
    throw std::runtime_error("this system does not tell a process's peak memory");
}

} // namespace

Trial::Trial(const Path& dataFolder, int studentCount)
    : students(studentCount), folder(dataFolder), store(dataFolder),
      values(startUp(store, madeUpToday)) {}

void Trial::measure(const std::function<void()>& work) {
    resetPeakMemory();
    // The clock covers the work alone: the reset comes before it and the reading of the peak
    // after.
    const auto start = std::chrono::steady_clock::now();
    work();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    megabytes = peakMegabytes();
}

Work::Work(std::string workName, Limit workLimit, std::function<void(Trial&)> workBody)
    : name(std::move(workName)), limit(workLimit), body(std::move(workBody)) {
    all().push_back(this);
}

std::vector<const Work*>& Work::all() {
    // Made on first use, so works in other files can enter themselves during start-up, whatever
    // order the files are initialized in.
    static std::vector<const Work*> entered;
    return entered;
}

} // namespace zarn
