/*
 * Keeps one line of UTF-8 text with a caret and an anchor, both byte indexes into it; the
 * selection is what lies between them. Typing, pasting and erasing all end in `Insert`, which
 * replaces the selection. New text passes through `OnOneLine`, which drops control characters and
 * holds the value to `longestLine` bytes.
 */
#include "engine/controls/line_editor.h"

#include <cctype>

#include "base/text.h"

namespace {

// In bytes; as long as a file's path can be.
constexpr std::size_t longestLine = 4096;

// Bytes from 0x80 up belong to characters outside ASCII and count as parts of words. The cast
// matters, since `std::isalnum` must not get a negative value.
bool IsWordByte(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    return code >= 0x80 || std::isalnum(code);
}

// Line breaks and tabs between words become one blank.
std::string OnOneLine(std::string_view text, std::size_t room) {
    std::string line;
    bool isBlankDue = false;
    for (std::size_t at = 0; at < text.size(); at = NextCodePoint(text, at)) {
        const char32_t character = CodePointAt(text, at);
        if (character == U'\n' || character == U'\t' || character == U'\u2028' || character == U'\u2029') {
            // The blank is written only before a later character, so breaks at either end vanish:
            // "\na\n\nb\n" becomes "a b".
            isBlankDue = !line.empty();
        } else if (character >= U' ' && (character < 0x7F || character > 0x9F)) {
            const std::string piece = (isBlankDue ? " " : "") + ToUtf8(character);
            // Stops before a piece that does not fit whole, so no character is cut in two.
            if (line.size() + piece.size() > room) break;
            line += piece;
            isBlankDue = false;
        }
    }
    return line;
}

}  // namespace

void LineEditor::SetValue(std::string_view text) {
    value = OnOneLine(text, longestLine);
    MoveTo(value.size(), false);
}

void LineEditor::Insert(std::string_view text) {
    const std::size_t begin = SelectionBegin();
    const std::size_t replaced = SelectionEnd() - begin;
    // The replaced bytes count as room: a full line with 10 bytes selected takes 10 new ones.
    const std::string piece = OnOneLine(text, longestLine - (value.size() - replaced));
    value.replace(begin, replaced, piece);
    MoveTo(begin + piece.size(), false);
}

void LineEditor::Erase(bool forwards, Stride stride) {
    // Selects what the stride covers, for `Insert` to remove. At the end of the line nothing is
    // selected and nothing goes.
    if (!HasSelection()) Move(forwards, stride, true);
    Insert("");
}

void LineEditor::MoveTo(std::size_t index, bool selecting) {
    caret = std::min(index, value.size());
    if (!selecting) anchor = caret;
}

void LineEditor::Move(bool forwards, Stride stride, bool selecting) {
    // Without selecting, a move only collapses the selection to the side it heads for.
    if (HasSelection() && !selecting) return MoveTo(forwards ? SelectionEnd() : SelectionBegin(), false);
    MoveTo(Neighbour(forwards, stride), selecting);
}

void LineEditor::SelectAll() {
    anchor = 0;
    caret = value.size();
}

void LineEditor::SelectWordAtCaret() {
    anchor = caret;
    while (anchor > 0 && IsWordByte(value[anchor - 1])) --anchor;
    while (caret < value.size() && IsWordByte(value[caret])) ++caret;
}

std::size_t LineEditor::Neighbour(bool forwards, Stride stride) const {
    if (stride == Stride::Character) return forwards ? NextCodePoint(value, caret) : PreviousCodePoint(value, caret);
    std::size_t at = caret;
    // Passes over separators first, then over the word. In "ab, cd", going forwards from 0 stops
    // at 2, and from 2 at 6.
    for (const bool skipsWord : {false, true}) {
        while (forwards && at < value.size() && IsWordByte(value[at]) == skipsWord) ++at;
        while (!forwards && at > 0 && IsWordByte(value[at - 1]) == skipsWord) --at;
    }
    return at;
}
