// One tile of the road, which shows the variant that its step calls for.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "gameplay/level/player_state.h"

class Sprite;
class TrashChild;

// How the parts of a skin's tiles are made. Each makes a child, and the tile asks for it only once it is to show it, so
// that a long road holds no more than it shows: a variant as the tile's step chooses it, a label and a star only on
// the few tiles that show one.
struct TileParts {
    // Hidden, by its name: "normal", "small", "jump", "upleft", "upright", "leftup", "rightup", "start" or "end".
    std::function<SceneObject&(SceneObject& tile, const std::string& variant)> variant;
    // The label of a corner or of a jump, inside that variant. It has a TextMesh.
    std::function<SceneObject&(SceneObject& variant)> label;
    // With a SpriteRenderer.
    std::function<SceneObject&(SceneObject& tile)> tapMarker;
    std::function<SceneObject&(SceneObject& tile)> star;
};

// A tile destroys the variants that it doesn't show, and so can be set up only once.
class MapChild : public Component {
public:
    // The tap marker, with a SpriteRenderer, and the star marker. A tile made from parts has them only once it has
    // shown them.
    Ref<SceneObject> action;
    Ref<SceneObject> star;
    // Each has a TextMesh, and lies inside the variant that it is named after.
    Ref<SceneObject> upleftTap;
    Ref<SceneObject> uprightTap;
    Ref<SceneObject> leftupTap;
    Ref<SceneObject> rightupTap;
    Ref<SceneObject> jumpTap;
    // The variants, by their names and children:
    //   normal                                  what is stretched, the sprite, and optionally a second half of it
    //   small                                   the sprite, what is stretched
    //   jump, upleft, upright, leftup, rightup  the sprite
    //   start, end                              anything, the sprite
    // A tile made from parts holds only those that it has been given.
    std::vector<Ref<SceneObject>> allChildren;
    // Absent when the template makes every part itself.
    std::shared_ptr<const TileParts> parts;
    // What its parts drew at random when the tile was cloned, for a variant that it may choose. Gone once it has.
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
    void ShowStar(bool shown);

    // The angle of a decoration beside it.
    float GetRotateByType() const;

protected:
    void OnCreate() override { Run(false); }

private:
    // Made when the tile has parts and hasn't got it yet.
    SceneObject& Variant(const std::string& name);
    bool Has(const std::string& name) const;
    bool Shows(const std::string& name) const;
    void ShowVariant(const std::string& name, MapType kind, float rotation = 0);
    void ChooseVariant(MapType preType);
    void ShowTapMarker(bool shown);
    // `label` is made in `variant` when the tile has parts and the variant but not the label.
    bool FindLabel(Ref<SceneObject>& label, const std::string& variant);
    void Dress(const std::string& variant, int child, const Sprite& sprite);
    void StretchNarrow(float length);
    void StretchNormal(float length);
    void DestroyHiddenVariants();

    std::map<std::string, Ref<SceneObject>> childrenDic;
};
