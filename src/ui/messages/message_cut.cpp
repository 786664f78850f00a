/*
 * Shortens a message with rich text tags without splitting a tag or leaving one open.
 */
#include "ui/messages/message_cut.h"

#include <algorithm>
#include <array>

#include "base/text.h"

namespace {

// The tag that begins at `offset`, or nothing when that is plain text.
std::string_view TagAt(std::string_view message, std::size_t offset) {
    constexpr std::array beginnings{"<b>", "</b>", "<size=", "</size>", "<color=", "</color>"};
    const std::string_view rest = message.substr(offset);
    if (std::ranges::none_of(beginnings, [rest](const char* start) { return rest.starts_with(start); })) return {};
    // The next bracket must close the tag: "<size=20>" is taken whole, while "<b" followed by
    // another "<" or by nothing is plain text.
    const std::size_t last = rest.find_first_of("<>", 1);
    return last != std::string_view::npos && rest[last] == '>' ? rest.substr(0, last + 1) : std::string_view();
}

// The closing tags of a text that belong to tags opened before it.
std::string UnopenedClosings(std::string_view text) {
    std::string closings;
    // Tags are counted without comparing their names, which relies on proper nesting. In "x</b>
    // <b>y</b></size>" the middle pair cancels out, leaving "</b></size>".
    int depth = 0;
    for (std::size_t offset = 0; offset < text.size(); ++offset) {
        const std::string_view tag = TagAt(text, offset);
        if (tag.empty()) continue;
        if (!tag.starts_with("</")) {
            ++depth;
        } else if (depth > 0) {
            --depth;
        } else {
            closings += tag;
        }
    }
    return closings;
}

}  // namespace

std::string CutMessage(std::string_view message, std::size_t length) {
    // The limit counts UTF-16 units, while `end` is an offset in bytes. The closing tags and dots
    // come on top of the limit.
    std::size_t end = CutToUtf16Length(message, length).size();
    if (end >= message.size()) return std::string(message);

    const std::size_t lastTag = message.rfind('<', end);
    // Cutting "Hi <b>you all</b>" at 5 would split "<b>", so the cut moves back and gives "Hi
    // ...". At 8 the tag is whole, its closing is fetched from the rest, and the result is "Hi
    // <b>yo</b>...".
    if (lastTag < end && lastTag + TagAt(message, lastTag).size() > end) end = lastTag;
    return std::string(message.substr(0, end)) + UnopenedClosings(message.substr(end)) + "...";
}
