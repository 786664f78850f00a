// The colours, type sizes and spacings of every screen. Lengths are canvas units.
#pragma once

#include "engine/color.h"
#include "engine/text/text_style.h"

namespace Theme {

inline constexpr Color night = Color::Rgb(0x1A1035);
inline constexpr Color dusk = Color::Rgb(0x3A1A59);
// Opaque: popups, and the discs of the song list.
inline constexpr Color surface = Color::Rgb(0x2C1B52);
inline constexpr Color well = Color::Rgb(0x241646);
inline constexpr Color bar = Color::Rgb(0x21103A);
// Translucent: cards and quiet buttons.
inline constexpr Color glass = Color::White(0.1f);
inline constexpr Color hairline = Color::White(0.1f);
inline constexpr Color track = Color::White(0.18f);
inline constexpr Color shade = Color::Rgb(0x120A26, 0.55f);
inline constexpr Color scrim = Color::Rgb(0x0D071C, 0.78f);
// Over a run, whose pale road would show through the scrim.
inline constexpr Color veil = Color::Rgb(0x1C0E3C, 0.93f);
// Over a paused run, whose next turn the player must be able to see before resuming.
inline constexpr Color gauze = Color::Rgb(0x1C0E3C, 0.74f);

inline constexpr Color coral = Color::Rgb(0xFF5A7A);
inline constexpr Color amber = Color::Rgb(0xFFC15E);
inline constexpr Color unlit = Color::Rgb(0x5B4A80);
// The toast, which must stand out from every screen and every road.
inline constexpr Color paper = Color::Rgb(0xFFF7EC);
inline constexpr Color clear = Color::White(0);

inline constexpr Color ink = Color::White();
inline constexpr Color softInk = Color::White(0.68f);
// As `softInk` looks on a popup, but opaque, so that words within it can be white.
inline constexpr Color popupInk = Color::Rgb(0xC2BCD3);
inline constexpr Color faintInk = Color::White(0.42f);

inline constexpr float margin = 32;
inline constexpr float contentWidth = 540 - 2 * margin;
inline constexpr float gap = 16;
inline constexpr float cornerRadius = 24;
inline constexpr float popupWidth = 460;
inline constexpr float popupPadding = 32;
inline constexpr float popupInnerWidth = popupWidth - 2 * popupPadding;
inline constexpr float topBarHeight = 96;
inline constexpr float bottomBarHeight = 100;
// The smallest area that a finger is asked to hit.
inline constexpr float touchSize = 60;
inline constexpr float buttonHeight = 64;

inline constexpr float showSeconds = 0.25f;
inline constexpr float hideSeconds = 0.18f;

}  // namespace Theme

// How a label looks. Whatever does not fit its box shrinks.
struct Type {
    float size = 20;
    FontWeight weight = FontWeight::Regular;
    Color color = Theme::ink;
    TextAlign align = TextAlign::Center;
    bool wraps = false;

    constexpr Type Left() const { return {size, weight, color, TextAlign::Left, wraps}; }
    constexpr Type Right() const { return {size, weight, color, TextAlign::Right, wraps}; }
    constexpr Type Wrapped() const { return {size, weight, color, align, true}; }
    constexpr Type In(Color other) const { return {size, weight, other, align, wraps}; }
    constexpr Type At(float other) const { return {other, weight, color, align, wraps}; }
};

namespace Theme {

inline constexpr Type display{44, FontWeight::ExtraBold};
inline constexpr Type title{30, FontWeight::Bold};
inline constexpr Type heading{24, FontWeight::Bold};
inline constexpr Type action{22, FontWeight::Bold};
inline constexpr Type item{21, FontWeight::Medium};
inline constexpr Type body{20, FontWeight::Regular, softInk};
inline constexpr Type detail{17, FontWeight::Regular, softInk};
inline constexpr Type caption{15, FontWeight::SemiBold, Color::White(0.85f)};

}  // namespace Theme
