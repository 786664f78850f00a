// Icons are characters of the icon font: put one into any text, alone or among words.
#pragma once

namespace Icon {

// Each constant is a whole string rather than a character, so it can be joined to other text; in
// UTF-8, which the shaping code reads, it takes three bytes. A code for a new icon must lie within
// the bounds of IsIcon, or it would be left to the text font. It must also not be one that InFont
// translates: a constant at U+E8B2, right beside Restore at U+E8B3, would come out as the Video
// icon at U+F06A.
inline constexpr const char* Add = "\uE145";
inline constexpr const char* Back = "\uE5C4";
inline constexpr const char* Bolt = "\uEA0B";
inline constexpr const char* Bug = "\uE868";
inline constexpr const char* Camera = "\uE412";
inline constexpr const char* Check = "\uE5CA";
inline constexpr const char* CheckCircle = "\uE86C";
inline constexpr const char* ChevronDown = "\uE5CF";
inline constexpr const char* ChevronLeft = "\uE5CB";
inline constexpr const char* ChevronRight = "\uE5CC";
inline constexpr const char* ChevronUp = "\uE5CE";
inline constexpr const char* Circle = "\uE836";
inline constexpr const char* Close = "\uE5CD";
inline constexpr const char* Copy = "\uE14D";
inline constexpr const char* Delete = "\uE872";
inline constexpr const char* Download = "\uF090";
inline constexpr const char* Edit = "\uE3C9";
inline constexpr const char* Equalizer = "\uE1B8";
// U+E000 is the first private-use character, so this icon depends on the lower bound in IsIcon
// being inclusive.
inline constexpr const char* Error = "\uE000";
inline constexpr const char* Exit = "\uE879";
inline constexpr const char* Flag = "\uE153";
inline constexpr const char* Folder = "\uE2C7";
inline constexpr const char* FolderOpen = "\uE2C8";
inline constexpr const char* Forward = "\uE5C8";
inline constexpr const char* Gift = "\uE8F6";
inline constexpr const char* Headphones = "\uF01F";
inline constexpr const char* Heart = "\uE87D";
inline constexpr const char* HeartOutline = "\uE87E";
inline constexpr const char* Help = "\uE887";
inline constexpr const char* Home = "\uE88A";
inline constexpr const char* Hourglass = "\uEA5B";
inline constexpr const char* Infinite = "\uEB3D";
inline constexpr const char* Info = "\uE88E";
inline constexpr const char* Language = "\uE894";
inline constexpr const char* Library = "\uE030";
inline constexpr const char* List = "\uE896";
inline constexpr const char* Lock = "\uE897";
inline constexpr const char* Mail = "\uE158";
inline constexpr const char* More = "\uE5D3";
inline constexpr const char* Music = "\uE405";
inline constexpr const char* MusicOff = "\uE440";
inline constexpr const char* Notification = "\uE7F4";
inline constexpr const char* Offline = "\uE648";
inline constexpr const char* Palette = "\uE40A";
inline constexpr const char* Pause = "\uE034";
inline constexpr const char* Person = "\uE7FD";
inline constexpr const char* Play = "\uE037";
inline constexpr const char* Quality = "\uE024";
inline constexpr const char* Refresh = "\uE5D5";
inline constexpr const char* Remove = "\uE15B";
inline constexpr const char* Replay = "\uE042";
inline constexpr const char* Restore = "\uE8B3";
inline constexpr const char* Review = "\uE560";
inline constexpr const char* Save = "\uE161";
inline constexpr const char* Search = "\uE8B6";
inline constexpr const char* Settings = "\uE8B8";
inline constexpr const char* Share = "\uE80D";
inline constexpr const char* Skip = "\uE044";
inline constexpr const char* Sound = "\uE050";
inline constexpr const char* SoundOff = "\uE04F";
inline constexpr const char* Sparkles = "\uE65F";
inline constexpr const char* Speed = "\uE9E4";
inline constexpr const char* Star = "\uE838";
inline constexpr const char* StarOutline = "\uE83A";
inline constexpr const char* Stop = "\uE047";
inline constexpr const char* Tap = "\uE913";
inline constexpr const char* ThumbUp = "\uE8DC";
inline constexpr const char* Timer = "\uE425";
inline constexpr const char* Trophy = "\uEA23";
inline constexpr const char* Tune = "\uE429";
// InFont leads here from two codes, U+E1F7 and U+E785, so a change of this value has to be made
// there twice as well.
inline constexpr const char* Unlock = "\uE898";
inline constexpr const char* Upload = "\uF09B";
inline constexpr const char* Vibration = "\uE62D";
inline constexpr const char* Video = "\uF06A";
inline constexpr const char* Warning = "\uE002";

// True for the private-use characters, which are drawn with the icon font.
constexpr bool IsIcon(char32_t character) {
    // Both ends belong to the range. All of it takes three bytes in UTF-8, as do the characters
    // that InFont gives in exchange, and ApplyIcons counts on that when it overwrites one icon
    // with another inside a text. The private-use characters beyond U+FFFF take four bytes and are
    // left out, so they are treated as ordinary text.
    return character >= 0xE000 && character <= 0xF8FF;
}

// The song cards and the toasts number their icons in their own way. This gives the font's character for theirs, and
// any other character as it is.
char32_t InFont(char32_t character);

}  // namespace Icon
