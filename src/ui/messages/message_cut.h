// Shortens a message that may hold rich-text tags.
#pragma once

#include <string>
#include <string_view>

// A message of more than `length` UTF-16 units is cut there and ends in "...". The cut never falls inside a character
// or a tag, and the tags that it leaves open are closed.
std::string CutMessage(std::string_view message, std::size_t length);
