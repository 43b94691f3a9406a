#pragma once

#include <stdexcept>
#include <string>

namespace zarn {

/// The one exception type. Its message is the line that the coordinator reads: a sentence on what
/// failed (naming the file, and the line in it), then one on what that means for the data.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& problem,
                     const std::string& outcome = "Nothing was changed.")
        : std::runtime_error(outcome.empty() ? problem : problem + " " + outcome),
          problemSize_(problem.size()) {}

    /// The same problem, for a caller who knows that an earlier step of its work does stand.
    Failure withOutcome(const std::string& outcome) const {
        return Failure(std::string(what(), problemSize_), outcome);
    }

private:
    std::size_t problemSize_;
};

} // namespace zarn
