/*
 * Runs every entered work on a small and a large district, then holds the results against their
 * limits. Each district is made once and copied for each run, so no run sees what another one
 * changed. The trials fill a map of outcomes by work and size, and report reads it only after all
 * have run, since a limit may rest on another work's time. The exit code is 1 if any limit was
 * missed.
 */
#include "made_up_district.h"
#include "records/data_folder.h"
#include "support/files.h"
#include "support/offscreen_application.h"
#include "trial.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace zarn {
namespace {

// The first size is the base for steady work, and yardstick's label names it as 10,000.
constexpr std::array sizes{10'000, 100'000};
constexpr int runs = 3; // the quickest counts: the others were disturbed
constexpr double memoryLimit = 250;

struct Outcome {
    // Starts far above any real time, so that the first run always replaces it.
    double seconds = 1e9;
    double megabytes = 0;
};
using Outcomes = std::map<std::pair<std::string, int>, Outcome>; // by work and size

void runTrials(benchmark::State& state, const Work& work, const Path& district, Outcome& outcome) {
    for ([[maybe_unused]] const auto run : state) {
        // Declared before the trial and so destroyed after it: the store is closed by the time its
        // folder goes.
        const TemporaryFolder folder;
        std::filesystem::copy(district / data_folder::districtFile, folder.path());
        sync(); // or the work's first commit would pay for writing out the copy
        Trial trial(folder.path(), static_cast<int>(state.range()));
        work.body(trial);
        // Only what the body passed to Trial::measure counts; the copying and the start-up do not.
        state.SetIterationTime(trial.seconds);
        outcome = {std::min(outcome.seconds, trial.seconds),
                   std::max(outcome.megabytes, trial.megabytes)};
    }
}

// What the work's time is held against: its name and its seconds.
std::pair<const char*, double> yardstick(const Work& work, int size, const Outcomes& outcomes) {
    const auto seconds = [&](std::string_view name, int students) {
        // Throws if the yardstick itself was not run, so a filter that picks out one work must
        // also let through the floors or the small size that it is held against.
        return outcomes.at({std::string(name), students}).seconds;
    };
    if (work.limit.of == Limit::Of::SmallDistrict) {
        return {"at 10,000", seconds(work.name, sizes.front())};
    }
    if (work.limit.of == Limit::Of::Read) {
        return {"R", seconds(readFloor, size)};
    }
    return {"(R + W)", seconds(readFloor, size) + seconds(writeFloor, size)};
}

// Prints the table and returns the number of limits missed.
int report(const Outcomes& outcomes) {
    int misses = 0;
    std::printf("\n%-42s %8s %9s %7s  %s\n", "work", "students", "seconds", "MB", "ratio (limit)");
    for (const Work* work : Work::all()) {
        for (const int size : sizes) {
            const auto found = outcomes.find({work->name, size});
            // Work that a benchmark filter left out has no outcome and gets no row.
            if (found == outcomes.end()) {
                continue;
            }
            const auto [seconds, megabytes] = found->second;
            std::printf("%-42s %8d %9.3f %7.0f", work->name.c_str(), size, seconds, megabytes);
            if (work->limit.of != Limit::Of::Nothing) {
                const auto [name, base] = yardstick(*work, size, outcomes);
                // If R takes 0.2 s and W 0.6 s, a limit of 2.5 x (R + W) allows 2.0 s. The memory
                // limit is the same for both sizes, and the floors, which have no limit, are held
                // to neither.
                const bool missed = seconds > work->limit.times * base || megabytes > memoryLimit;
                misses += missed ? 1 : 0;
                std::printf("  %.2f (%.1f) x %s%s", seconds / base, work->limit.times, name,
                            missed ? "   MISSED" : "");
            }
            std::printf("\n");
        }
    }
    return misses;
}

} // namespace
} // namespace zarn

int main(int argc, char** argv) {
    using namespace zarn;
    // Takes the benchmark library's own options out of argv before the application sees the rest.
    benchmark::Initialize(&argc, argv);
    const OffscreenApplication application(argc, argv);

    std::map<int, TemporaryFolder> districts;
    Outcomes outcomes;
    for (const int size : sizes) {
        makeUpDistrict(districts[size].path(), size);
        for (const Work* work : Work::all()) {
            // Runs only after the loops are over, so it copies the loop variables; the districts
            // and outcomes outlive it and are shared by reference.
            const auto trials = [&, work, size](benchmark::State& state) {
                runTrials(state, *work, districts[size].path(), outcomes[{work->name, size}]);
            };
            benchmark::RegisterBenchmark(work->name.c_str(), trials)
                ->Arg(size)
                ->Iterations(runs)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    return report(outcomes) == 0 ? 0 : 1;
}
