/*
 * Poses an avatar and its shadow from one description of the moment. The animator runs a clip and
 * hands over its seconds, a pose function turns them into height, scale, turn and beat, and Strike
 * applies the result to both pictures. The look decides how the loose part moves and which trick a
 * jump shows. A check on each update starts the clips for a fall and for an arrival, and the end
 * of the death clip sets off the crash.
 */
#include "scenes/play/avatar_figure.h"

#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/ease.h"
#include "gameplay/player/default_character.h"
#include "gameplay/player/player_controller.h"
#include "scenes/play/layers.h"
#include "scenes/play/play_art.h"
#include "scenes/play/play_effects.h"

using PlayArt::Arc;
using PlayArt::Wave;

namespace {

// World units.
constexpr float pictureSize = 1.5f;
// How far the shadow lies below the figure, on the road and at the top of a jump.
constexpr float restingShadow = 0.17f;
constexpr float leapingShadow = 1.15f;

// Growth stands for height: at the top of a jump the figure is 1.85 times its resting size.
constexpr float leapGrowth = 0.85f;
constexpr float fallenScale = 0.6f;
constexpr Color shadowColor = Color::Black(0.2f);

// Clip seconds, of which a run plays two to three in a second.
constexpr float jumpLength = 0.94f;
// At that rate the clip is over in about 0.07 to 0.1 seconds.
constexpr float dieLength = 0.2f;

}  // namespace

// The parameter has been moved from by the time the body runs, so everything below must read
// `look`. The animator has to exist before AddClips, which adds to it through the character.
AvatarFigure::AvatarFigure(DefaultCharacter& character, AvatarLook avatarLook)
    : character(character), look(std::move(avatarLook)) {
    SceneObject& object = character.Object();
    character.playerShadow = object.AddChild("Shadow");
    shadowPlace = character.playerShadow->AddChild("Place");
    shadow = AddLayers(*shadowPlace, Layer::avatarShadow, shadowColor);
    character.playerMain = object.AddChild("Body");
    figure = AddLayers(*character.playerMain, Layer::avatar, Color::White());
    shockWave = PlayEffects::AddShockWave(object, look.color);
    character.animator = object.Add<Animator>();
    AddClips();
}

// Makes one copy of the two-part picture. The figure and the shadow use the same sprites and
// differ in tint and layer, so their outlines match.
AvatarFigure::Layers AvatarFigure::AddLayers(SceneObject& parent, int layer, Color tint) const {
    SceneObject& whole = parent.AddChild("Figure");
    SpriteRenderer& part = PlayArt::AddSprite(whole, "Part", "avatars/" + look.id + "_part", pictureSize, layer);
    // Pivot and position shift by the same share of the picture, so the part stays where it was
    // drawn but turns about its joint. For a joint of -0.2 the pivot is at 0.3 of the height and
    // the object 0.3 units below the middle.
    part.pivot = Vec2(0.5f, 0.5f + look.joint);
    part.Object().SetLocalPosition(0, look.joint * pictureSize);
    SpriteRenderer& body = PlayArt::AddSprite(whole, "Main", "avatars/" + look.id + "_body", pictureSize, layer);
    part.color = body.color = tint;
    return {whole, part.Object()};
}

// Idle, Move and Cheer name themselves as the next clip and so repeat; Jump, Fall and Die name
// none.
void AvatarFigure::AddClips() {
    AddClip("Idle", 4, "Idle", &AvatarFigure::Idle);
    AddClip("Move", 1, "Move", &AvatarFigure::Move);
    AddClip("Jump", jumpLength, "", &AvatarFigure::Jump);
    AddClip("Fall", 1.2f, "", &AvatarFigure::Fall);
    AddClip("Die", dieLength, "", &AvatarFigure::Die);
    AddClip("Cheer", 2, "Cheer", &AvatarFigure::Cheer);
}

// Pose functions work in shares of a clip, so a length can change without touching them. The
// stored functions hold `this`, so the figure must live as long as the animator can play its
// clips.
void AvatarFigure::AddClip(const char* name, float length, const char* next,
                           Pose (AvatarFigure::*poseAt)(float) const) {
    AnimationClip clip{.name = name, .length = length, .next = next};
    clip.pose = [this, length, poseAt](float seconds) { Strike((this->*poseAt)(seconds / length)); };
    // The crash waits for the last moment of the clip, when Die has brought the scale to 0.
    if (clip.name == "Die") clip.events = {{length, [this] { Crash(); }}};
    character.animator->AddClip(std::move(clip));
}

// The character knows neither the moment between leaving the road and the crash, nor an arrival from a rest.
void AvatarFigure::OnUpdate() {
    const PlayerController* player = PlayerController::instance();
    if (!player) return;
    Animator& animator = *character.animator;
    // Being unable to touch also happens before the start and after the finish, so both are ruled
    // out. The tests for the current clip below keep a trigger from being repeated once its clip
    // is playing, and leave a jump undisturbed.
    const bool hasFallen = !player->isCanTouch && !player->IsStarting() && !player->isCompleted;
    if (hasFallen && animator.CurrentClip() == "Move") animator.SetTrigger("Fall");
    if (player->isCompleted && animator.CurrentClip() == "Idle") animator.SetTrigger("Cheer");
}

// The burst takes the place of the figure, which vanishes at the same moment.
void AvatarFigure::Crash() {
    shockWave->Emit(1);
    character.DeadParticleEmit();
}

AvatarFigure::Pose AvatarFigure::Idle(float share) const {
    return {.height = 0.05f + 0.05f * Wave(share), .beat = share, .vigour = 0.5f};
}

// The beats are a whole number, so the part ends the clip in the phase in which it began and the
// repeat shows no jerk.
AvatarFigure::Pose AvatarFigure::Move(float share) const {
    return {.beat = share * static_cast<float>(look.beats)};
}

// Starts from the running pose, so the part keeps beating in the air, then adds the height and the
// look's trick. The tricks that turn the figure bring it back upright by the end; Soar only
// doubles the beat.
AvatarFigure::Pose AvatarFigure::Jump(float share) const {
    Pose pose = Move(share);
    pose.height = Arc(share);
    switch (look.trick) {
        case AvatarLook::Trick::Soar: pose.beat *= 2; break;
        case AvatarLook::Trick::Bank: pose.euler = Vec3(0, 40, 22) * Wave(share); break;
        case AvatarLook::Trick::Twirl: pose.euler.z = -360 * Eased(Ease::InOutSine, share); break;
        case AvatarLook::Trick::Swoop: pose.euler.x = 45 * Wave(share); break;
    }
    return pose;
}

// The spin gathers speed with the square of the share: 135 degrees at half time, 540 at the end.
AvatarFigure::Pose AvatarFigure::Fall(float share) const {
    return {.scale = Lerp(1.0f, fallenScale, share), .euler = {0, 0, 540 * share * share}, .beat = 4 * share};
}

// Picks up where a finished Fall stops, at a scale of 0.6 and a turn of 540 degrees, which looks
// the same as 180. It swells towards 1.3, and at a share of exactly 1 the scale drops to 0 to hide
// the figure.
AvatarFigure::Pose AvatarFigure::Die(float share) const {
    return {.scale = share < 1 ? Lerp(fallenScale, 1.3f, share) : 0, .euler = {0, 0, 180 + 90 * share}};
}

// Of the clip's 2 seconds, the leap and its full turn take 1.4. The clamp then holds the figure on
// the ground for the other 0.6, while the part goes on through its three whole beats.
AvatarFigure::Pose AvatarFigure::Cheer(float share) const {
    constexpr float airborneShare = 0.7f;
    const float leap = Clamp01(share / airborneShare);
    return {.height = 0.8f * Arc(leap), .euler = {0, 0, -360 * Eased(Ease::InOutSine, leap)}, .beat = 3 * share};
}

// The figure grows with height while the shadow shrinks a little and drops further away, which
// together read as a leap towards the viewer.
void AvatarFigure::Strike(const Pose& pose) {
    figure.whole->SetLocalScale(pose.scale * (1 + leapGrowth * pose.height));
    shadow.whole->SetLocalScale(pose.scale * (1 - 0.15f * pose.height));
    shadowPlace->SetLocalPosition(0, -Lerp(restingShadow, leapingShadow, pose.height));
    // The shadow copies the turn of the body, but its offset was set in its parent's frame, so
    // turning the body does not swing the shadow around it.
    shadowPlace->SetRotation(character.playerMain->Rotation());
    for (const Layers& layers : {figure, shadow}) {
        layers.whole->SetLocalEuler(pose.euler);
        MovePart(*layers.part, pose);
    }
}

void AvatarFigure::MovePart(SceneObject& part, const Pose& pose) const {
    const float swing = Wave(pose.beat) * pose.vigour;
    switch (look.motion) {
        case AvatarLook::Motion::Sway: return part.SetLocalRotation(24 * swing);
        // Subtracting the vigour keeps the part from growing wider than drawn: at full vigour a
        // swing of 1 gives a width of 1, and a swing of -1 gives 0.64.
        case AvatarLook::Motion::Flap: return part.SetLocalScale(Vec3(1 + 0.18f * (swing - pose.vigour), 1, 1));
        case AvatarLook::Motion::Spin: return part.SetLocalRotation(-360 * pose.beat);
        case AvatarLook::Motion::Flicker: return part.SetLocalScale(Vec3(1 - 0.12f * swing, 1 + 0.25f * swing, 1));
    }
}
