// The texts, and ways of setting them, that several screens share.
#pragma once

#include <string>
#include <string_view>

std::string Localized(std::string_view key);
std::string LowerCaseText(std::string_view key);
std::string ProcessingText();

// A song's name, trimmed and in quotation marks.
std::string Quoted(const std::string& name);
std::string InSize(int size, const std::string& text);

// As the log shows them: "1.25s".
std::string SecondsSinceLaunch();
