// No colour carries a meaning, and each stays distinct from its ground in black and white.
#pragma once

#include <QRgb>

namespace zarn::inks {

inline constexpr QRgb text = 0x000000;
inline constexpr QRgb quiet = 0x444444;
inline constexpr QRgb accent = 0x17496b;
inline constexpr QRgb rule = 0xa8a8a8;
inline constexpr QRgb strongShade = 0xe3eaf0;
inline constexpr QRgb shade = 0xf2f5f8;

} // namespace zarn::inks
