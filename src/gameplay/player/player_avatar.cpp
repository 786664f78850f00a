// The player's avatar, its trails and its light.
#include <algorithm>

#include "data/debug_mode.h"
#include "engine/render/light.h"
#include "gameplay/level/midi_to_game.h"
#include "gameplay/level/speed.h"
#include "gameplay/object_pool.h"
#include "gameplay/play_host.h"
#include "gameplay/player/orv_character.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/player/player_trail.h"
#include "ui/localization/localization_helper.h"
#include "ui/root/ui_manager.h"

namespace {

constexpr int pooledTrails = 5;
// One second of the avatar's clips plays over this distance.
constexpr float animationCycleUnits = MidiToGame::jumpDistance + 0.5f;

struct AvatarTemplates {
    std::vector<Template> allCharacters;
    std::vector<Template> allTrails;
};

AvatarTemplates& Templates() {
    auto& templates = Shared<AvatarTemplates>();
    // Asks the host on first use and keeps the lists. An empty avatar list is asked for again at
    // the next call.
    if (templates.allCharacters.empty()) {
        templates = {PlayHost::Current().AvatarTemplates(), PlayHost::Current().TrailTemplates()};
    }
    return templates;
}

Template TrailOf(int avatar) {
    const std::vector<Template>& trails = Templates().allTrails;
    // An avatar beyond the list gets an absent template, which CreatePool ignores and SpawnTrail
    // reports.
    return avatar < std::ssize(trails) ? trails[avatar] : Template();
}

}  // namespace

void PlayerController::LoadPraises() {
    for (std::size_t i = 0; i < perfectMesList.size(); ++i) {
        perfectMesList[i] = LocalizationHelper::Key("perfectMesList_" + std::to_string(i));
    }
}

void PlayerController::InitCharacter() {
    LoadPraises();

    const std::vector<Template>& avatars = Templates().allCharacters;
    const int selected = PlayHost::Current().SelectedAvatar();
    // A selection out of range falls back to the first avatar.
    const int index = selected >= 0 && selected < std::ssize(avatars) ? selected : 0;
    // Worked out before DismissCharacter, which clears `character`.
    const bool isAnother = character && characterIndex != index;
    DismissCharacter();
    // The new one comes at once rather than after the removal, since the run may be readied in this very frame.
    if (isAnother) ObjectPool::RemovePooledByName(avatars[characterIndex].Name());
    SpawnCharacter(index);
}

void PlayerController::DismissCharacter() {
    if (!character) return;
    KillTrails();
    ObjectPool::Recycle(*character);
    // `characterIndex` still means the old avatar here; SpawnCharacter changes it afterwards.
    ObjectPool::RecycleAll(TrailOf(characterIndex));
    character = nullptr;
}

void PlayerController::SpawnCharacter(int index) {
    const Template& avatar = Templates().allCharacters.at(index);
    characterIndex = index;
    // Must come before Spawn: a clone of an unpooled template would be destroyed on Recycle
    // instead of kept. For a template that is already pooled, this changes nothing.
    ObjectPool::CreatePool(avatar, 1);
    ObjectPool::CreatePool(TrailOf(index), pooledTrails);

    character = ObjectPool::Spawn<OrvCharacter>(avatar, &Object());
    CheckParticleCollision();
    // At speed 0.17 the avatar covers 10.2 units a second, so the 3.35 units of a cycle take about
    // 0.33 seconds and the clips play at about 3.04. A jump of 2.85 units then uses about 0.85
    // seconds of clip time.
    character->SetAnimationSpeed(1 / SecondsToRun(animationCycleUnits, speed));
}

void PlayerController::CheckParticleCollision() {
    if (character) character->SetMoveParticleCollisionEnable(UIManager::graphicQualityInt() > 1);
}

bool PlayerController::IsInTheAir() const {
    return character && character->isJumping;
}

void PlayerController::FaceTowards(std::optional<Vec3> point) {
    // AngleOf counts from the right and SetDirector from straight up, hence the 90: a point
    // straight above gives 0, one to the left gives 90. Without a point the avatar faces up.
    character->SetDirector(point ? AngleOf(*point - currAction.point) - 90 : 0);
}

void PlayerController::SpawnTrail() {
    const Template prefab = TrailOf(characterIndex);
    if (!prefab) return DebugMode::LogError("No trail for the avatar " + std::to_string(characterIndex));

    // Done before Spawn, which may hand back a recycled trail. Its old entry would then count as
    // spawned again, and the trail would be listed twice.
    std::erase_if(currTrails, [](const auto& trail) { return !trail || !ObjectPool::IsSpawned(trail->Object()); });
    auto& trail = ObjectPool::Spawn<PlayerTrail>(prefab, &Object());
    // A reused trail may still hold what it drew in its last use.
    trail.Clear();
    currTrails.emplace_back(trail);
}

void PlayerController::KillTrails() {
    for (const Ref<PlayerTrail>& trail : currTrails) {
        if (trail) trail->Kill(true);
    }
    currTrails.clear();
}

void PlayerController::RebuildLight() {
    if (dynLight) dynLight->Rebuild();
}
