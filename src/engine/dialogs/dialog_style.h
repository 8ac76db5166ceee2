#pragma once

#include "engine/core/color.h"

/// The app's look, for what the engine draws by itself.
namespace dz::dialog_style {

inline constexpr Color INK = Color::rgb(0x3b3355);
inline constexpr Color FAINT_INK = INK.withAlpha(0.4);
inline constexpr Color CREAM = Color::rgb(0xfff8e7);
inline constexpr Color SAND = Color::rgb(0xe6d5ae);
inline constexpr Color GREEN = Color::rgb(0x5bc548);
inline constexpr Color DARK_GREEN = Color::rgb(0x3d9a3c);
inline constexpr Color BLUE = Color::rgb(0x2f9bf0);
inline constexpr Color DARK_BLUE = Color::rgb(0x2272c4);

}  // namespace dz::dialog_style
