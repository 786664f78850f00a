// The language in which all text is shaped. Chinese, Japanese and Korean draw the same characters differently.
#pragma once

#include <string>
#include <string_view>

namespace Fonts {

// A tag such as "en", "ja-JP", "zh-cn" or "zh-tw". Loads its fonts; every text is set again when next used.
void SetLanguage(std::string_view tag);
const std::string& Language();

// Loads the fonts now, so that no later frame has to.
void WarmUp();

}  // namespace Fonts
