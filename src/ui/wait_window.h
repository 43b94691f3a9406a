#pragma once

#include "ui/context.h"

#include <optional>
#include <type_traits>

namespace zarn {

inline constexpr std::string_view pleaseWaitText = "Please wait .....";
inline constexpr std::string_view waitWindowName = "waitmsg";

void runBehindWaitWindow(Context& context, const std::function<void()>& work, std::string_view text,
                         std::string_view secondText);

/// Shows the small wait window while `work` runs, and passes on what it returns or throws.
///
/// The work runs beside the windows' thread, so that they stay painted, and therefore must touch no
/// widget. Nothing else happens meanwhile: the wait window is modal and takes no key.
/// A `secondText` takes turns with the first, as a sign of progress.
template <class Work>
auto pleaseWait(Context& context, Work work, std::string_view text = pleaseWaitText,
                std::string_view secondText = {}) {
    using Result = std::invoke_result_t<Work>;
    if constexpr (std::is_void_v<Result>) {
        runBehindWaitWindow(context, std::ref(work), text, secondText);
    } else {
        std::optional<Result> result;
        runBehindWaitWindow(
            context, [&] { result.emplace(work()); }, text, secondText);
        return std::move(*result);
    }
}

} // namespace zarn
