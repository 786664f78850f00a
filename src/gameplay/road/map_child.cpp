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

}  // namespace

void MapChild::LoadSprites(const std::string& name) {
    MapSprites::Load(name);
}

void MapChild::Reset() {
    for (const auto& part : {action, star, upleftTap, uprightTap, leftupTap, rightupTap, jumpTap}) {
        SetActiveIfPresent(part, false);
    }
    for (const Ref<SceneObject>& variant : allChildren) SetActiveIfPresent(variant, false);
    Object().SetRotation(0);
    Object().SetLocalScale(1);
    trash = nullptr;
    corner = nullptr;
    jumpEnd = nullptr;
}

void MapChild::Run(bool active) {
    Object().SetActive(active);
    SetActiveIfPresent(corner, active);
    SetActiveIfPresent(jumpEnd, active);
    if (trash) trash->SetActive(active);
}

void MapChild::SetType(const PlayerState& code, MapType preType) {
    childrenDic.clear();
    for (const Ref<SceneObject>& variant : allChildren) childrenDic[variant->name] = variant;
    Reset();

    playerState = {.mapType = code.mapType,
                   .isJump = code.isJump,
                   .atTime = code.atTime,
                   .isSmall = code.isSmall,
                   .isCamera = code.isCamera};
    ChooseVariant(preType);
    ShowTapMarker(code.IsTurn());
    partDraws = {};
    SetSprite();
    // A straight piece has yet to learn whether it is narrow.
    if (actualType != MapType::NORMAL) DestroyHiddenVariants();
}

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
    if (from == UP && type == LEFTUP) return ShowVariant("upleft", LEFT);
    if (from == UP && type == RIGHTUP) return ShowVariant("upright", RIGHT);
    if (from == LEFTUP && type == UP) return ShowVariant("leftup", LEFTUP);
    if (from == RIGHTUP && type == UP) return ShowVariant("rightup", RIGHTUP);
}

void MapChild::ShowVariant(const std::string& name, MapType kind, float rotation) {
    Variant(name).SetActive(true);
    actualType = kind;
    Object().SetRotation(rotation);
}

void MapChild::ShowTapMarker(bool shown) {
    if (shown && !action && parts) action = MakePart(parts->tapMarker, Object());
    SetActiveIfPresent(action, shown);
}

void MapChild::ShowStar(bool shown) {
    if (shown && !star && parts) star = MakePart(parts->star, Object());
    SetActiveIfPresent(star, shown);
}

void MapChild::SetSprite() {
    MapSprites& skin = MapSprites::Current();
    if (action && action->IsActive()) RendererOf(*action).sprite = skin.actionSprites;

    switch (actualType) {
        case MapType::NORMAL: {
            const Sprite sprite = skin.NextStraight();
            Dress("normal", 1, sprite);
            if (Variant("normal").ChildCount() > 2) Dress("normal", 2, sprite);
            break;
        }
        case MapType::JUMP: return Dress("jump", 0, skin.jumpStartSprites);
        case MapType::LEFT: return Dress("upleft", 0, MapSprites::AtMost(skin.connerSprites, 0));
        case MapType::LEFTUP: return Dress("leftup", 0, MapSprites::AtMost(skin.connerSprites, 1));
        case MapType::RIGHT: return Dress("upright", 0, MapSprites::AtMost(skin.connerSprites, 2));
        case MapType::RIGHTUP: return Dress("rightup", 0, MapSprites::AtMost(skin.connerSprites, 3));
        case MapType::SMALL: return Dress("small", 0, skin.AnyNarrow());
        case MapType::START: return Dress("start", 1, skin.startSprites);
        case MapType::END: return Dress("end", 1, skin.startSprites);
        default: break;
    }
}

void MapChild::Dress(const std::string& variant, int child, const Sprite& sprite) {
    RendererOf(Variant(variant).Child(child)).sprite = sprite;
}

void MapChild::SetScale(float x, float y) {
    const bool isNarrow = x < 1;
    const float length = std::max(y, shortestPiece);
    for (const auto& [name, shown] : {std::pair("small", isNarrow), std::pair("normal", !isNarrow)}) {
        if (shown || Has(name)) Variant(name).SetActive(shown);
    }
    isNarrow ? StretchNarrow(length) : StretchNormal(length);
    if (actualType == MapType::NORMAL) DestroyHiddenVariants();
}

void MapChild::StretchNarrow(float length) {
    SceneObject& variant = Variant("small");
    SpriteExtensions::SetSizeY(RendererOf(variant.Child(0)), length);
    Dress("small", 0, MapSprites::Current().AnyNarrow());
    TransformExtensions::SetScaleY(variant.Child(1), length);
    actualType = MapType::SMALL;
}

void MapChild::StretchNormal(float length) {
    SceneObject& variant = Variant("normal");
    TransformExtensions::SetScaleY(variant.Child(0), length);
    if (variant.ChildCount() == 2) return SpriteExtensions::SetSizeY(RendererOf(variant.Child(1)), length);

    const float mirror = Random::Int(0, 2) == 0 ? -1.0f : 1.0f;
    for (const int half : {1, 2}) {
        SpriteExtensions::SetSizeY(RendererOf(variant.Child(half)), length / 2);
        TransformExtensions::SetScaleX(variant.Child(half), mirror);
    }
    TransformExtensions::SetLocalY(variant.Child(2), length);
}

void MapChild::DestroyHiddenVariants() {
    for (const Ref<SceneObject>& variant : allChildren) {
        if (variant && !variant->IsActive()) variant->Destroy();
    }
    // A long road has thousands of tiles, so each keeps as little as it can.
    std::erase_if(childrenDic, [](const auto& entry) { return !entry.second; });
    std::erase_if(allChildren, [](const Ref<SceneObject>& variant) { return !variant; });
    allChildren.shrink_to_fit();
    if (playerState.mapType != MapType::NORMAL) return;
    for (const Ref<SceneObject>& marker : {std::exchange(action, nullptr), std::exchange(star, nullptr)}) {
        if (marker) marker->Destroy();
    }
}

void MapChild::ShowText(const std::string& text) {
    const std::pair<Ref<SceneObject>&, const char*> labels[] = {{upleftTap, "upleft"},
                                                                {uprightTap, "upright"},
                                                                {leftupTap, "leftup"},
                                                                {rightupTap, "rightup"},
                                                                {jumpTap, "jump"}};
    for (const auto& [label, variant] : labels) {
        if (!FindLabel(label, variant)) continue;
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

float MapChild::GetRotateByType() const {
    if (Shows("normal")) return TransformExtensions::GetRotation2D(Object());
    return Shows("leftup") || Shows("upleft") ? halfCornerDegrees : -halfCornerDegrees;
}

SceneObject& MapChild::Variant(const std::string& name) {
    if (!Has(name) && parts) {
        SceneObject& made = MakePart(parts->variant, Object(), name);
        made.SetActive(false);
        allChildren.emplace_back(made);
        childrenDic[name] = made;
    }
    return *childrenDic.at(name);
}

bool MapChild::Has(const std::string& name) const {
    const auto variant = childrenDic.find(name);
    return variant != childrenDic.end() && variant->second;
}

bool MapChild::Shows(const std::string& name) const {
    const auto variant = childrenDic.find(name);
    return variant != childrenDic.end() && variant->second && variant->second->IsActive();
}
