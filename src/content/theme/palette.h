/// The theme's colours and measures. Measures are canvas units, of which the screen has at least
/// 1280 by 720.
#pragma once

#include "engine/core/color.h"

namespace content::palette {

using engine::Color;

inline constexpr Color cream = Color::Hex(0xF4ECD8);
inline constexpr Color muted = Color::Hex(0xB5B29E);  ///< Text that matters less.
inline constexpr Color amber = Color::Hex(0xF5AE3D);
inline constexpr Color ink = Color::Hex(0x22180A);  ///< Text on amber.
inline constexpr Color danger = Color::Hex(0xE8593F);
inline constexpr Color good = Color::Hex(0x9CC85E);

inline constexpr Color panel = Color::Hex(0x131A17, 0.88f);
inline constexpr Color glass = Color::Hex(0x101613, 0.6f);  ///< Over the hunt, which shows through.
inline constexpr Color raised = cream.WithAlpha(0.07f);     ///< A card or a button on a panel.
inline constexpr Color sunken = Color::Hex(0x000000, 0.32f);
inline constexpr Color line = cream.WithAlpha(0.17f);
inline constexpr Color scrim = Color::Hex(0x060908, 0.58f);
inline constexpr Color shadow = Color::Hex(0x000000, 0.4f);

}  // namespace content::palette

namespace content::measure {

inline constexpr float touchTarget = 48;
inline constexpr float margin = 24;  ///< From the screen's edge, and inside a panel.
inline constexpr float gap = 12;
inline constexpr float corner = 7;
inline constexpr float panelCorner = 12;
inline constexpr float pill = 1000;  ///< As a corner radius: ends that are half circles.
inline constexpr float hairline = 1;

}  // namespace content::measure
