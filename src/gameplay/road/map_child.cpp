/*
 * Sets up a road tile in two steps: first it records what to show, then it builds the scene
 * objects for that when the tile is shown. SetType resets the tile and picks the variant and
 * sprite, and SetScale may then turn it into a stretched straight or narrow piece. Run builds the
 * parts before showing the tile and drops them after hiding it. The flag hasParts tells whether
 * the parts are built, and keepsParts exempts a tile from dropping them.
 */
#include "gameplay/road/map_child.h"

#include <algorithm>
#include <utility>

#include "engine/random.h"
#include "engine/scene/scene_graph.h"
#include "engine/text/text_mesh.h"
#include "gameplay/object_pool.h"
#include "gameplay/road/map_sprites.h"
#include "gameplay/road/trash_child.h"
#include "gameplay/sprite_extensions.h"
#include "gameplay/transform_extensions.h"

namespace {

constexpr float halfCornerDegrees = 22.5f;
// A collider squashed to nothing would have no inside and no outside.
constexpr float shortestPiece = 0.001f;

void SetActiveIfPresent(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void DestroyIfPresent(Ref<SceneObject>& object) {
    if (object) object->Destroy();
    object = nullptr;
}

// With its components created only once it is set up, as a template's are.
template <class Make, class... Arguments>
SceneObject& MakePart(const Make& make, Arguments&... arguments) {
    SceneObject* part = nullptr;
    Shared<SceneGraph>().Build([&] { part = &make(arguments...); });
    return *part;
}

// Of a piece that points up, to lay it along a heading.
float RotationAlong(MapType heading) {
    return heading == MapType::LEFTUP ? 45.0f : heading == MapType::RIGHTUP ? -45.0f : 0.0f;
}

// The child of each variant that shows its sprite.
int SpriteChild(std::string_view variant) {
    // In these three the first child is something else, so the sprite is the second; "small", the
    // jump and the corners have it first.
    return variant == "normal" || variant == "start" || variant == "end" ? 1 : 0;
}

}  // namespace

void MapChild::LoadSprites(const std::string& name) {
    MapSprites::Load(name);
}

void MapChild::Reset() {
    // What it made for an earlier step goes too, so that a tile set up again is set up as a fresh one is.
    keepsParts = false;
    // With keepsParts still set, this would return at once and leave the old parts in place.
    DropParts();
    for (const auto& part : {action, star, upleftTap, uprightTap, leftupTap, rightupTap, jumpTap}) {
        SetActiveIfPresent(part, false);
    }
    // Variants are left here only when the tile hadn't built its parts through MakeParts; those
    // are hidden, not destroyed.
    for (const Ref<SceneObject>& variant : allChildren) SetActiveIfPresent(variant, false);
    shownVariant = {};
    actualType = MapType::NORMAL;
    variantSprite = {};
    length = 0;
    mirror = 1;
    isStretched = false;
    showsTapMarker = false;
    Object().SetRotation(0);
    Object().SetLocalScale(1);
    // The tile only lets go of these three; it neither hides nor recycles them here.
    trash = nullptr;
    corner = nullptr;
    jumpEnd = nullptr;
}

// Parts are made while the tile is still hidden and dropped once it is hidden again. The frame,
// the gap's edge and the decoration are not among the parts, so they are switched separately and
// survive the hiding.
void MapChild::Run(bool active) {
    if (active) MakeParts();
    Object().SetActive(active);
    if (!active) DropParts();
    SetActiveIfPresent(corner, active);
    SetActiveIfPresent(jumpEnd, active);
    if (trash) trash->SetActive(active);
}

void MapChild::SetType(const PlayerState& code, MapType preType) {
    // Variants that the tile already carries are indexed by name, so that Variant finds them and
    // doesn't make a second one. If Reset drops the parts, it empties this index along with the
    // list.
    childrenDic.clear();
    for (const Ref<SceneObject>& variant : allChildren) childrenDic[variant->name] = variant;
    Reset();

    playerState = {.mapType = code.mapType,
                   .isJump = code.isJump,
                   .atTime = code.atTime,
                   .isSmall = code.isSmall,
                   .isCamera = code.isCamera};
    ChooseVariant(preType);
    showsTapMarker = code.IsTurn();
    SetSprite();
    // The grove around a start or an end is drawn when the tile is cloned, and the tile holds it from then on.
    if (actualType == MapType::START || actualType == MapType::END) {
        keepsParts = true;
        MakeParts();
    }
    partDraws = {};
}

// Compares the step's heading with the one on which the avatar arrives. Arriving on LEFTUP and
// staying on it gives a straight piece turned by 45 degrees, while UP after LEFTUP gives the
// "leftup" corner. A pair that has no case, such as LEFTUP to RIGHTUP, leaves the variant empty as
// Reset set it, and MakeParts then builds none.
void MapChild::ChooseVariant(MapType preType) {
    using enum MapType;
    const MapType type = playerState.mapType;
    if (type == START) return ShowVariant("start", START);
    if (type == END) return ShowVariant("end", END);

    const MapType from = preType == NORMAL ? UP : preType;
    if (type == NORMAL || type == from) {
        if (playerState.isJump) return ShowVariant("jump", JUMP, RotationAlong(from));
        return ShowVariant("normal", NORMAL, RotationAlong(from));
    }
    // The kind LEFT stands for the corner from up to left, and LEFTUP for the one from left back
    // to up. SetSprite relies on this to pick the corner sprite.
    if (from == UP && type == LEFTUP) return ShowVariant("upleft", LEFT);
    if (from == UP && type == RIGHTUP) return ShowVariant("upright", RIGHT);
    if (from == LEFTUP && type == UP) return ShowVariant("leftup", LEFTUP);
    if (from == RIGHTUP && type == UP) return ShowVariant("rightup", RIGHTUP);
}

// The name is kept as a view, so it must outlive the tile, as the string literals passed here do.
void MapChild::ShowVariant(std::string_view name, MapType kind, float rotation) {
    shownVariant = name;
    actualType = kind;
    Object().SetRotation(rotation);
}

// Before the parts exist this only sets the flag, which MakeParts applies to the marker it makes.
void MapChild::ShowTapMarker(bool shown) {
    showsTapMarker = shown;
    SetActiveIfPresent(action, shown);
}

void MapChild::ShowStar(bool shown) {
    if (shown && !star && parts) {
        // This sets hasParts, without which a later DropParts would return early and leave the
        // star behind.
        MakeParts();
        keepsParts = true;
        star = MakePart(parts->star, Object());
    }
    SetActiveIfPresent(star, shown);
}

void MapChild::SetSprite() {
    MapSprites& skin = MapSprites::Current();
    switch (actualType) {
        case MapType::NORMAL: variantSprite = skin.NextStraight(); break;
        case MapType::JUMP: variantSprite = skin.jumpStartSprites; break;
        case MapType::LEFT: variantSprite = MapSprites::AtMost(skin.connerSprites, 0); break;
        case MapType::LEFTUP: variantSprite = MapSprites::AtMost(skin.connerSprites, 1); break;
        case MapType::RIGHT: variantSprite = MapSprites::AtMost(skin.connerSprites, 2); break;
        case MapType::RIGHTUP: variantSprite = MapSprites::AtMost(skin.connerSprites, 3); break;
        case MapType::SMALL: variantSprite = skin.AnyNarrow(); break;
        case MapType::START:
        case MapType::END: variantSprite = skin.startSprites; break;
        default: break;
    }
}

// Call it after SetType, whose Reset clears the length, and before the parts are made, since only
// DressVariant applies the stretch. A width below 1 replaces the chosen variant with "small".
void MapChild::SetScale(float x, float y) {
    const bool isNarrow = x < 1;
    length = std::max(y, shortestPiece);
    isStretched = true;
    if (isNarrow) {
        shownVariant = "small";
        variantSprite = MapSprites::Current().AnyNarrow();
        actualType = MapType::SMALL;
    } else {
        shownVariant = "normal";
        // Drawn once and stored, so that the tile looks the same each time its parts are made
        // again.
        if (parts && parts->isStraightInHalves) mirror = Random::Int(0, 2) == 0 ? -1.0f : 1.0f;
    }
}

void MapChild::MakeParts() {
    // Without makers the flag stays unset; with them, a second call does nothing until DropParts
    // clears it.
    if (!parts || std::exchange(hasParts, true)) return;
    if (!shownVariant.empty()) {
        SceneObject& variant = Variant(std::string(shownVariant));
        DressVariant(variant);
        variant.SetActive(true);
    }
    if (playerState.IsTurn()) {
        action = MakePart(parts->tapMarker, Object());
        RendererOf(*action).sprite = MapSprites::Current().actionSprites;
        action->SetActive(showsTapMarker);
    }
}

void MapChild::DressVariant(SceneObject& variant) const {
    const int sprite = SpriteChild(shownVariant);
    if (sprite < variant.ChildCount()) RendererOf(variant.Child(sprite)).sprite = variantSprite;
    if (parts->isStraightInHalves && shownVariant == "normal") RendererOf(variant.Child(2)).sprite = variantSprite;
    // Corners, jumps, starts and ends that never went through SetScale keep the size they were
    // made with.
    if (!isStretched) return;
    shownVariant == "small" ? StretchNarrow(variant) : StretchNormal(variant);
}

void MapChild::StretchNarrow(SceneObject& variant) const {
    SpriteExtensions::SetSizeY(RendererOf(variant.Child(0)), length);
    TransformExtensions::SetScaleY(variant.Child(1), length);
}

void MapChild::StretchNormal(SceneObject& variant) const {
    TransformExtensions::SetScaleY(variant.Child(0), length);
    if (!parts->isStraightInHalves) return SpriteExtensions::SetSizeY(RendererOf(variant.Child(1)), length);

    // With length 6, each half is 3 long, and the second is placed at 6, the far end. Both get the
    // same mirroring.
    for (const int half : {1, 2}) {
        SpriteExtensions::SetSizeY(RendererOf(variant.Child(half)), length / 2);
        TransformExtensions::SetScaleX(variant.Child(half), mirror);
    }
    TransformExtensions::SetLocalY(variant.Child(2), length);
}

// Hidden tiles are the most of a long road.
void MapChild::DropParts() {
    // The order matters: a tile that keeps its parts must leave hasParts set, or MakeParts would
    // build them twice.
    if (keepsParts || !std::exchange(hasParts, false)) return;
    for (Ref<SceneObject>& variant : allChildren) DestroyIfPresent(variant);
    for (Ref<SceneObject>* part : {&action, &star, &upleftTap, &uprightTap, &leftupTap, &rightupTap, &jumpTap}) {
        DestroyIfPresent(*part);
    }
    allChildren = {};
    childrenDic.clear();
}

void MapChild::ShowText(const std::string& text) {
    // The pairs refer to the members themselves, so a label made by FindLabel is stored in the
    // tile and DropParts can destroy it.
    const std::pair<Ref<SceneObject>&, const char*> labels[] = {{upleftTap, "upleft"},
                                                                {uprightTap, "upright"},
                                                                {leftupTap, "leftup"},
                                                                {rightupTap, "rightup"},
                                                                {jumpTap, "jump"}};
    // Only a corner or a jump has room for one.
    if (std::ranges::any_of(labels, [this](const auto& label) { return Shows(label.second); })) MakeParts();
    // Stops at the first label that exists or whose variant does. A straight tile without either
    // gets no text, but still loses its decoration below.
    for (const auto& [label, variant] : labels) {
        if (!FindLabel(label, variant)) continue;
        keepsParts = true;
        label->SetActive(Shows(variant));
        Ref(label->Get<TextMesh>())->text = text;
        break;
    }
    if (trash) ObjectPool::Recycle(*trash);
    trash = nullptr;
}

bool MapChild::FindLabel(Ref<SceneObject>& label, const std::string& variant) {
    if (!label && parts && Has(variant)) label = MakePart(parts->label, Variant(variant));
    return static_cast<bool>(label);
}

void MapChild::ReplaceText(const std::string& from, const std::string& to) {
    for (const Ref<SceneObject>& label : {upleftTap, uprightTap, leftupTap, rightupTap, jumpTap}) {
        TextMesh* mesh = label ? label->Get<TextMesh>() : nullptr;
        if (mesh && mesh->text == from) mesh->text = to;
    }
}

// A corner lies between two headings 45 degrees apart, so its decoration takes half of that:
// positive for the left corners, negative for everything else that isn't "normal".
float MapChild::GetRotateByType() const {
    if (Shows("normal")) return TransformExtensions::GetRotation2D(Object());
    return Shows("leftup") || Shows("upleft") ? halfCornerDegrees : -halfCornerDegrees;
}

SceneObject& MapChild::Variant(const std::string& name) {
    if (!Has(name) && parts) {
        SceneObject& made = MakePart(parts->variant, Object(), name);
        // Hidden until MakeParts has dressed it.
        made.SetActive(false);
        allChildren.emplace_back(made);
        childrenDic[name] = made;
    }
    // Throws when the name is unknown and there are no makers.
    return *childrenDic.at(name);
}

bool MapChild::Has(const std::string& name) const {
    const auto variant = childrenDic.find(name);
    return variant != childrenDic.end() && variant->second;
}

bool MapChild::Shows(std::string_view name) const {
    return !shownVariant.empty() && shownVariant == name;
}
