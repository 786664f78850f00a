// One tile of the road, which shows the variant that its step calls for.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "gameplay/level/player_state.h"

class TrashChild;

// How the parts of a skin's tiles are made. Each makes a child. A tile makes the parts that it shows while it shows
// them, and drops them again once it is hidden, so that a long road holds no more than the stretch around the avatar.
struct TileParts {
    // Hidden, by its name: "normal", "small", "jump", "upleft", "upright", "leftup", "rightup", "start" or "end".
    std::function<SceneObject&(SceneObject& tile, const std::string& variant)> variant;
    // The label of a corner or of a jump, inside that variant. It has a TextMesh.
    std::function<SceneObject&(SceneObject& variant)> label;
    // With a SpriteRenderer.
    std::function<SceneObject&(SceneObject& tile)> tapMarker;
    std::function<SceneObject&(SceneObject& tile)> star;
    // "normal" has a second half of its sprite.
    bool isStraightInHalves = false;
};

// A tile is set up only once. It keeps what it is to show, and makes the parts for it whenever it is shown: it holds
// them from then on when they are a start or an end, or carry a label or a star.
class MapChild : public Component {
public:
    // The tap marker, with a SpriteRenderer, and the star marker, while the tile has them.
    Ref<SceneObject> action;
    Ref<SceneObject> star;
    // Each has a TextMesh, and lies inside the variant that it is named after.
    Ref<SceneObject> upleftTap;
    Ref<SceneObject> uprightTap;
    Ref<SceneObject> leftupTap;
    Ref<SceneObject> rightupTap;
    Ref<SceneObject> jumpTap;
    // The variants that it has made, by their names and children:
    //   normal                                  what is stretched, the sprite, and optionally a second half of it
    //   small                                   the sprite, what is stretched
    //   jump, upleft, upright, leftup, rightup  the sprite
    //   start, end                              anything, the sprite
    std::vector<Ref<SceneObject>> allChildren;
    std::shared_ptr<const TileParts> parts;
    // What its parts drew at random when the tile was cloned, for a start or an end. Gone once it is set up.
    std::vector<float> partDraws;

    PlayerState playerState;
    MapType actualType = MapType::NORMAL;
    // What is shown and hidden along with it: a narrow piece's frame, the far edge of the gap before it, a decoration.
    Ref<SceneObject> corner;
    Ref<SceneObject> jumpEnd;
    Ref<TrashChild> trash;

    static void LoadSprites(const std::string& name);
    static bool isNewVersion() { return true; }

    void Reset();
    void Run(bool active);

    // `preType` is the heading on which the avatar arrives.
    void SetType(const PlayerState& code, MapType preType);
    void SetSprite();
    // Makes a straight piece `y` units long, and narrow when `x` is below 1.
    void SetScale(float x, float y);
    // Also takes the decoration away, which might cover the label.
    void ShowText(const std::string& text);
    void ReplaceText(const std::string& from, const std::string& to);
    void ShowTapMarker(bool shown);
    void ShowStar(bool shown);

    // The angle of a decoration beside it.
    float GetRotateByType() const;

protected:
    void OnCreate() override { Run(false); }

private:
    void MakeParts();
    void DropParts();
    // Made when the tile hasn't got it yet.
    SceneObject& Variant(const std::string& name);
    bool Has(const std::string& name) const;
    bool Shows(std::string_view name) const;
    void ShowVariant(std::string_view name, MapType kind, float rotation = 0);
    void ChooseVariant(MapType preType);
    // `label` is made in `variant` when the tile has the variant but not the label.
    bool FindLabel(Ref<SceneObject>& label, const std::string& variant);
    void DressVariant(SceneObject& variant) const;
    void StretchNarrow(SceneObject& variant) const;
    void StretchNormal(SceneObject& variant) const;

    std::map<std::string, Ref<SceneObject>> childrenDic;

    // What it shows: the variant, its sprite, and the length of a straight piece.
    std::string_view shownVariant;
    Sprite variantSprite;
    float length = 0;
    float mirror = 1;
    bool isStretched = false;
    bool showsTapMarker = false;
    bool hasParts = false;
    // It holds its parts once made.
    bool keepsParts = false;
};
