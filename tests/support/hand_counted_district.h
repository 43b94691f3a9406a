#pragma once

#include "support/screen_fixture.h"

namespace zarn {

/// Few enough students to count by hand. The period is 07/01/2025 to 06/30/2026.
class HandCountedDistrict : public ScreenTest {
protected:
    static constexpr Date dayBefore{2025, 6, 30};
    static constexpr Date firstDay{2025, 7, 1};
    static constexpr Date lastDay{2026, 6, 30};
    static constexpr Date dayAfter{2026, 7, 1};

    HandCountedDistrict();

private:
    void addNewlyIdentified();
    void addOtherGifted();
    void addNotGifted();
};

} // namespace zarn
