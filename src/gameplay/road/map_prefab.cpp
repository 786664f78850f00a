/*
 * Loads a set of sprites, logs how many came, and keeps them alive inside a delayed callback.
 */
#include "gameplay/road/map_prefab.h"

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"

void MapPrefab::Load(const Tracked& owner) {
    constexpr float holdSeconds = 10;
    std::vector<Sprite> sprites = Sprite::LoadAll("Map_02");
    Console::Log(std::to_string(sprites.size()));
    sprites.push_back(Sprite::Load("Map_02/map_02_action_normal"));
    const auto unload = [sprites = std::move(sprites)]() mutable {
        // The references must go first, or the sprites would still count as used.
        sprites.clear();
        Sprite::UnloadUnused();
    };
    Tweens::After(owner, holdSeconds, unload).Unscaled();
}
