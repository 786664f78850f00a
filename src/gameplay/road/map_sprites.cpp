/*
 * Loads a skin's sprites into one shared object, sorts them by fragments of their names, and hands
 * them out: straights in turn, narrow pieces at random. Until Load has run, the sets are empty and
 * the lookups give absent sprites.
 */
#include "gameplay/road/map_sprites.h"

#include <algorithm>

#include "base/shared_state.h"
#include "base/text.h"
#include "engine/random.h"

MapSprites& MapSprites::Current() {
    return Shared<MapSprites>();
}

void MapSprites::Load(const std::string& folder) {
    MapSprites& skin = Current();
    if (skin.currentSpriteName == folder) return;
    // Rebuilding the whole struct lets go of the last skin's sprites before UnloadUnused runs.
    // Only the count of straights is carried over.
    skin = {.currentSpriteName = folder, .normalRoadCount = skin.normalRoadCount};
    Sprite::UnloadUnused();
    skin.allSprites = Sprite::LoadAll(folder);

    const auto all = [&skin](const std::string& fragment) {
        std::vector<Sprite> found = skin.allSprites;
        std::erase_if(found, [&fragment](const Sprite& sprite) { return !Contains(sprite.Name(), fragment); });
        return found;
    };
    const auto first = [&all](const std::string& fragment) { return AtMost(all(fragment), 0); };
    skin.normalSprites = all(ToLower(folder) + "_normal");
    skin.connerSprites = all("conner");
    skin.trashSprites = all("trash");
    skin.smallSprites = all("small_center");
    skin.startSprites = first(ToLower(folder) + "_start");
    skin.actionSprites = first("action");
    skin.jumpStartSprites = first("jump_start");
    skin.jumpEndSprites = first("jump_end");
    skin.smallStartSprites = first("small_start");
    skin.smallEndSprites = first("small_end");
}

Sprite MapSprites::AtMost(const std::vector<Sprite>& set, int index) {
    // With three sprites, index 5 gives the third. A negative index turns into a huge unsigned
    // number and so gives the last one too.
    return set.empty() ? Sprite() : set[std::min<std::size_t>(index, set.size() - 1)];
}

Sprite MapSprites::NextStraight() {
    // With three sprites and a count of 7, this gives index 1 and leaves the count at 8.
    return normalSprites.empty() ? Sprite() : normalSprites[normalRoadCount++ % normalSprites.size()];
}

Sprite MapSprites::AnyNarrow() const {
    return AtMost(smallSprites, Random::Int(0, static_cast<int>(smallSprites.size())));
}
