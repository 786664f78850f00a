/*
 * Holds the table of avatars and turns each row into what a chooser needs: an id, a card picture,
 * the videos to unlock it, and templates that build the character and the trail on demand. The
 * templates keep their own copy of the row, so nothing depends on the table after the call.
 */
#include "scenes/play/avatars.h"

#include "scenes/play/avatar_look.h"

namespace {

// Rows are filled by position, so their columns must follow the order of the fields in AvatarLook.
// A trail with three values has no sprite and scatters nothing. Only the kite needs no videos,
// which makes it the one avatar open from the start.
std::vector<AvatarLook> AvatarLooks() {
    using enum AvatarLook::Motion;
    using enum AvatarLook::Trick;
    const auto rgb = [](std::uint32_t hex) { return Color::Rgb(hex); };
    // clang-format off
    return {
        // id     videos  motion beats joint  trick  colours                       trail
        {"kite",      0, Sway,    1, -0.2f,  Bank,  rgb(0xFF5A7A), rgb(0xFFC15E), {0.26f, 0.26f, 0.9f}},
        {"glider",    1, Flap,    1,  0,     Bank,  rgb(0x3D8BFF), rgb(0x7FE8FF), {0.1f, 0.42f, 0.7f}},
        {"koi",       1, Sway,    2, -0.12f, Swoop, rgb(0x2FB8D9), rgb(0x8FF0E0), {0.3f, 0.1f, 0.8f, "bubble"}},
        {"ladybird",  2, Flap,    3,  0,     Twirl, rgb(0xE8384F), rgb(0x52C46B), {0.12f, 0.12f, 1.1f, "petal"}},
        {"butterfly", 2, Flap,    2,  0,     Soar,  rgb(0x9B5CF6), rgb(0xFF8FD0), {0.2f, 0.04f, 0.8f, "sparkle"}},
        {"pinwheel",  3, Spin,    1,  0,     Soar,  rgb(0x1FBF9F), rgb(0xFFC83D), {0.34f, 0.1f, 0.9f, "star"}},
        {"swallow",   3, Flap,    1,  0,     Swoop, rgb(0x3550C4), rgb(0x7FB2FF), {0.16f, 0.02f, 1, "petal"}},
        {"rocket",    4, Flicker, 4, -0.2f,  Bank,  rgb(0xFF8A2B), rgb(0x9A93B5), {0.18f, 0.6f, 0.6f, "bubble"}},
        {"jellyfish", 4, Flicker, 1,  0.05f, Soar,  rgb(0xE94FC0), rgb(0x7A7BFF), {0.44f, 0.06f, 0.7f, "bubble"}},
        {"saucer",    5, Spin,    1,  0,     Swoop, rgb(0x58D648), rgb(0x35D0E8), {0.5f, 0.5f, 0.45f, "sparkle"}},
        {"phoenix",   5, Flap,    1,  0,     Twirl, rgb(0xFFA21F), rgb(0xF0304F), {0.42f, 0.02f, 1.1f, "star"}},
    };
    // clang-format on
}

}  // namespace

std::vector<Avatar> Avatars() {
    std::vector<Avatar> avatars;
    for (const AvatarLook& look : AvatarLooks()) {
        // The pool drops an avatar by a part of its name, which the brackets keep from matching another's.
        const std::string name = "(" + look.id + ")";
        // Both functions capture the look by value. The table is a temporary that ends with the
        // loop, so a captured reference would dangle by the time a template is built. For the kite
        // the templates are called "Avatar (kite)" and "Trail (kite)".
        avatars.push_back({.id = look.id,
                           .picture = "avatars/" + look.id,
                           .character = {"Avatar " + name, [look](SceneObject& o) { BuildCharacter(o, look); }},
                           .trail = {"Trail " + name, [look](SceneObject& o) { BuildTrail(o, look); }},
                           .videosToUnlock = look.videosToUnlock});
    }
    return avatars;
}
