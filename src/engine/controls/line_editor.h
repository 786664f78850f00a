// A line of valid UTF-8 with a caret and a selection, both counted in bytes and never inside a character.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

class LineEditor {
public:
    enum class Stride { Character, Word };

    const std::string& Value() const { return value; }
    std::size_t Caret() const { return caret; }
    std::size_t SelectionBegin() const { return std::min(anchor, caret); }
    std::size_t SelectionEnd() const { return std::max(anchor, caret); }
    bool HasSelection() const { return anchor != caret; }
    std::string Selection() const { return value.substr(SelectionBegin(), SelectionEnd() - SelectionBegin()); }

    void SetValue(std::string_view text);
    // Replaces the selection. Control characters are left out, and so is what would make the line absurdly long.
    void Insert(std::string_view text);
    // The selection, or else what lies next to the caret.
    void Erase(bool forwards, Stride stride);

    void MoveTo(std::size_t index, bool selecting);
    void Move(bool forwards, Stride stride, bool selecting);
    void SelectAll();
    void SelectWordAtCaret();

private:
    std::size_t Neighbour(bool forwards, Stride stride) const;

    std::string value;
    std::size_t caret = 0;
    std::size_t anchor = 0;
};
