// The benchmark holds each kind of work against what SQLite itself needs for the same students:
// R, a bare read of every column of every row, and W, a bare rewrite of every row. A file of this
// folder enters its work like so:
//
//     const Work reindex("ReIndex", Limit::readAndWrite(1.5), [](Trial& trial) {
//         trial.measure([&] { maint_ri(trial.store, trial.values); });
//     });
#pragma once

#include "records/program_values.h"
#include "store/store.h"

namespace zarn {

struct Limit {
    enum class Of { Nothing, Read, ReadAndWrite, SmallDistrict };

    static Limit read(double times) { return {Of::Read, times}; }
    static Limit readAndWrite(double times) { return {Of::ReadAndWrite, times}; }

    /// At 100,000 students at most twice the time at 10,000.
    static Limit steady() { return {Of::SmallDistrict, 2}; }

    Of of = Of::Nothing;
    double times = 0;
};

/// One run of a piece of work, on a fresh copy of the made-up district.
class Trial {
public:
    Trial(const Path& dataFolder, int studentCount);

    /// Times `work` and notes its peak memory; what the trial does before and after is free.
    void measure(const std::function<void()>& work);

    int students; ///< they are madeUpStudent(0) to madeUpStudent(students - 1)
    Path folder;  ///< the data folder, which also takes the trial's own files
    Store store;
    ProgramValues values;

    double seconds = 0;
    double megabytes = 0;
};

/// A row of the benchmark's table. Making one enters it.
struct Work {
    Work(std::string workName, Limit workLimit, std::function<void(Trial&)> workBody);

    static std::vector<const Work*>& all();

    std::string name;
    Limit limit;
    std::function<void(Trial&)> body;
};

inline constexpr std::string_view readFloor = "floor R";
inline constexpr std::string_view writeFloor = "floor W";

} // namespace zarn
