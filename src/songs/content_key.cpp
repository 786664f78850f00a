#include "songs/content_key.h"

#include <charconv>
#include <stdexcept>

#include "engine/io/settings.h"

namespace {

Bytes ParseSalt(std::string_view hex) {
    Bytes salt;
    for (; hex.size() >= 2; hex.remove_prefix(2)) {
        const char* end = hex.data() + 2;
        if (std::from_chars(hex.data(), end, salt.emplace_back(), 16).ptr != end) break;
    }
    if (!hex.empty()) throw std::runtime_error("The setting content.salt is not hexadecimal");
    return salt;
}

}  // namespace

Velmora::Content::GlobalKey ContentKey() {
    return {Settings::Text("content.password"), ParseSalt(Settings::Text("content.salt"))};
}
