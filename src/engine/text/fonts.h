// The language in which all text is shaped. Chinese, Japanese and Korean draw the same characters differently.
#pragma once

#include <string>
#include <string_view>

namespace Fonts {

// A tag such as "en", "ja-JP", "zh-cn" or "zh-tw". Every text is set again when next used.
void SetLanguage(std::string_view tag);
const std::string& Language();

// For the runtime: loads one more of the language's fonts before a text has to wait for it. All at once would hold up
// the launch, which has idle frames to spare.
void WarmUpALittle();

}  // namespace Fonts
