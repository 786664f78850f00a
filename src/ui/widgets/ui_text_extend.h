// Small edits of a text control that may be absent.
#pragma once

#include <string_view>

#include "engine/controls/text.h"

namespace UITextExtend {

inline void Clear(Text* text) {
    if (text) text->text.clear();
}

inline void Add(Text* text, std::string_view value) {
    if (text) text->text += value;
}

inline void AddLine(Text* text, std::string_view value) {
    Add(text, value);
    Add(text, "\n");
}

}  // namespace UITextExtend
