/*
 * Lists the themes of the world with all their colours, sizes and unlock thresholds, and derives
 * from them the short entries that a chooser of maps needs. The full looks are the only source, so
 * a theme added there also appears in the short list, in the same place.
 */
#include "scenes/play/map_themes.h"

#include "scenes/play/theme_look.h"

namespace {

// Shortens the table below, where most colours are opaque and a few, such as those of the air,
// pass an alpha.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    return Color::Rgb(hex, alpha);
}

}  // namespace

// Builds the whole list anew on each call, so a caller should keep the result for as long as it
// refers to a look in it.
std::vector<ThemeLook> ThemeLooks() {
    using enum RoadLook::Pattern;
    // Fields that a theme leaves out keep the defaults of their types: the lagoon sets only the
    // surface of its road and no star threshold. Values without a name, as in the other roads, go
    // by position and must follow the order of the fields. Each theme needs two decorations,
    // because a roadside slot of one kind takes its companion from the other. Their bulk is a
    // share of the drawn size: at 0.54 a decoration of size 2 gets a collider with a radius of
    // 0.54.
    return {
        {.id = "lagoon",
         .folder = "Map_01",
         .road = {.surface = Rgb(0xF8F0E3)},
         .moods = {{0x256A74, 0xA8F0D4}, {0x265C88, 0xA5E3F5}, {0x3D4E8E, 0xC3CBFF}, {0x1F6C63, 0xC9F5B8}},
         .decorations = {{.size = {1.1f, 1.7f}}, {.size = {1.4f, 1.9f}, .bulk = {0.62f, 0.92f}}},
         .air = {.colors = {Color::White(0.14f), Color::White(0.3f)}, .size = {0.06f, 0.17f}, .wind = {0.1f, 0.5f}},
         .perfectRing = Rgb(0xFFC15E)},
        {.id = "dunes",
         .folder = "Map_02",
         .starsToUnlock = 6,
         .road = {Rgb(0xFFF4DE), Rgb(0xF5CF94), 0.1f, Dashes, Rgb(0xF0D9B0)},
         .moods = {{0xA8503A, 0xFFD08A}, {0x993D48, 0xFFB98A}, {0x743760, 0xFFA8A0}, {0xA35F30, 0xFFE29A}},
         .decorations = {{.size = {1.3f, 2}}, {.size = {1, 1.4f}, .corners = 12, .bulk = {0.8f, 0.8f}}},
         .air = {.colors = {Rgb(0xFFE0A8, 0.3f), Rgb(0xFFC15E, 0.55f)}, .size = {0.05f, 0.12f}, .wind = {-3, -0.5f}},
         .perfectRing = Rgb(0xFFD978)},
        {.id = "blossom",
         .folder = "Map_03",
         .starsToUnlock = 15,
         .road = {Rgb(0xFFF3F1), Rgb(0xF4BDC8), 0.08f, Planks, Rgb(0xF3D9DB)},
         .moods = {{0x7C3466, 0xFFB3D1}, {0x5C3A82, 0xE6BBFF}, {0x34605E, 0xD6F5C4}, {0x8C3550, 0xFFC6B8}},
         .decorations = {{.size = {1.4f, 2}, .corners = 10, .bulk = {0.84f, 0.84f}},
                         {.size = {1, 1.4f}, .corners = 12, .bulk = {0.86f, 0.86f}}},
         .air = {"effects/petal", {Rgb(0xFFC2D6, 0.6f), Rgb(0xFF8FB4, 0.55f)}, {0.2f, 0.36f}, {-1.2f, -0.7f}},
         .perfectRing = Rgb(0xFF9EC0)},
        {.id = "glacier",
         .folder = "Map_04",
         .starsToUnlock = 27,
         .road = {Rgb(0xF5FBFF), Rgb(0xA9DDF7), 0.1f, Facets, Rgb(0xE3F2FC)},
         .moods = {{0x1E4A80, 0xA6E1FF}, {0x17566C, 0x8FFFD9}, {0x363C86, 0xC9B8FF}, {0x173862, 0x8AC4FF}},
         .decorations = {{.size = {1.2f, 1.8f}, .corners = 8, .bulk = {0.84f, 0.84f}},
                         {.size = {0.9f, 1.4f}, .corners = 6}},
         .air = {"effects/snowflake", {Color::White(0.3f), Color::White(0.55f)}, {0.16f, 0.36f}, {0.5f, -1.3f}},
         .perfectRing = Rgb(0x6FE3FF)},
        {.id = "orbit",
         .folder = "Map_05",
         .starsToUnlock = 39,
         .road = {Rgb(0xF5F1FF), Rgb(0x5FF0E6), 0.07f, Rails, Rgb(0xCFC2F7)},
         .moods = {{0x1B1644, 0x9A6BFF}, {0x2E1140, 0xFF5FC8}, {0x0E2444, 0x3FC8FF}, {0x102C38, 0x4DFFC4}},
         .decorations = {{.size = {1.7f, 2.4f}, .corners = 16, .bulk = {0.54f, 0.54f}},
                         {.size = {0.7f, 1.2f}, .corners = 16}},
         .air = {"effects/sparkle", {Color::White(0.7f), Rgb(0x7FF5FF, 0.6f), Rgb(0xFF9BE0, 0.6f)}, {0.12f, 0.38f}},
         .perfectRing = Rgb(0xFF6FD0)},
    };
}

// Keeps the order of the looks, in which the stated thresholds rise from 6 to 39 stars.
std::vector<MapTheme> MapThemes() {
    std::vector<MapTheme> themes;
    // The picture's path comes from the id, as in "themes/lagoon", so renaming a theme means
    // renaming its picture too.
    for (const ThemeLook& look : ThemeLooks()) themes.push_back({look.id, "themes/" + look.id, look.starsToUnlock});
    return themes;
}
