// The packaged settings.json: addresses, keys and ids. A key is a path of member names, as in "content.password".
#pragma once

#include <string>

namespace Settings {

// Empty when absent. A number or a switch reads as its JSON text.
std::string Text(const std::string& key);
bool IsOn(const std::string& key);

// For hosts: overrides the file until the game ends.
void Override(const std::string& key, const std::string& text);

}  // namespace Settings
