// The Form A computation: all that the form reports but the screened totals, in one pass.
#pragma once

#include "forma/tally.h"
#include "store/store.h"

namespace zarn {

/// The ways of being identified. The last takes every other gifted status too, such as "GT-PC".
enum Route : std::size_t { Route96, RouteAB, RouteAC, RouteBC };
inline constexpr std::array allRoutes{Route96, RouteAB, RouteAC, RouteBC};

inline constexpr int firstIdentifiedGrade = 2;
inline constexpr int firstServedGrade = 3;
inline constexpr int lastGrade = 12;

/// Indexed by the grade itself; the grades that a count leaves out stay 0.
using ByGrade = std::array<Tally, lastGrade + 1>;

struct ArtisticCounts {
    ByGrade serving;
    Tally referred; ///< within the period, as are the next two
    Tally screened;
    Tally eligible;
};

struct FormACounts {
    Tally referred;
    Tally identified; ///< newly; only here is a grade above 12 counted
    std::array<ByGrade, allRoutes.size()> byRoute;
    ByGrade highAchievement; ///< among those of Route96
    ByGrade served;
    std::array<ArtisticCounts, allArts.size()> arts;
};

/// The Form A computation, with the referral count `repnew`. It writes nothing.
FormACounts pdwn(const Store& store, Number<4> formAYear, Period period);

} // namespace zarn
