// The small screens that the Student Data screen opens. Each edits the browser's student in place.
#pragma once

#include "shell/student_browser.h"
#include "ui/context.h"

namespace zarn {

/// The deletion confirmation: true for "Yes" only. Enter and Esc both keep the student.
bool okdelete(Context& context);

/// The qualification screen: the results that made the student gifted. It tidies the serving code.
void qual800(Context& context, StudentBrowser& browser);

/// The comment screen: the five lines that the profile prints.
void procommt(Context& context, StudentBrowser& browser);

/// What tells the four artistic detail screens apart.
struct ArtisticScreen {
    Art art;
    std::string_view area; ///< as the screens name it
};

inline constexpr ArtisticScreen artdance{Dance, "Dance"};
inline constexpr ArtisticScreen artdrama{Drama, "Drama"};
inline constexpr ArtisticScreen artmusic{Music, "Music"};
inline constexpr ArtisticScreen artvisualart{VisualArts, "Visual Art"};

/// One area's referral, screening and eligibility.
void showArtisticScreen(Context& context, StudentBrowser& browser, const ArtisticScreen& screen);

} // namespace zarn
