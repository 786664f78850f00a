// One tile of the road, which shows the variant that its step calls for.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "gameplay/level/player_state.h"

class Sprite;
class TrashChild;

// A tile destroys the variants that it doesn't show, and so can be set up only once.
class MapChild : public Component {
public:
    // The tap marker, with a SpriteRenderer, and the star marker.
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
    std::vector<Ref<SceneObject>> allChildren;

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

    // The angle of a decoration beside it.
    float GetRotateByType() const;

protected:
    void OnCreate() override { Run(false); }

private:
    SceneObject& Variant(const std::string& name) const;
    bool Shows(const std::string& name) const;
    void ShowVariant(const std::string& name, MapType kind, float rotation = 0);
    void ChooseVariant(MapType preType);
    void Dress(const std::string& variant, int child, const Sprite& sprite) const;
    void StretchNarrow(float length);
    void StretchNormal(float length);
    void DestroyHiddenVariants();

    std::map<std::string, Ref<SceneObject>> childrenDic;
};
