// One card of the avatar screen.
#pragma once

#include "data/records/unlock_records.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class Animator;
class Image;
class Text;
class Toggle;

class CharacterView : public Component {
public:
    // The ids of the two cards that stand for no avatar.
    static constexpr const char* randomId = "random";
    static constexpr const char* comingSoonId = "comingsoon";

    // Renders the card, and selects it when it is the player's choice.
    void FillData();
    // Also opens an avatar that has been paid for.
    void Render();
    // For the toggle's changes.
    void OnSelect();
    // Swells the picture while the toggle is on.
    void ShowSelection();

    bool IsRandom() const { return data->id == randomId; }
    bool IsComingSoon() const { return data->id == comingSoonId; }

    // The scene gives `id` and `costUnlock`; from the first FillData on, this is the player's own record.
    CharacterDataPtr data = std::make_shared<CharacterData>();
    Ref<Toggle> characterToggle;
    Ref<Image> mainImage;
    Ref<Text> description;
    // Shows one icon.
    Ref<Text> notice;
    Ref<SceneObject> infoGroup;
    Template player;
    Template playerTrail;
    // The one on its own object unless set.
    Ref<Animator> anim;

private:
    void OnCreate() override;

    void RenderAvatar();
    void RenderSpecialCard(const std::string& captionKey);
    void ShowNoticeIcon(const std::string& icon, bool visible);
    void Choose();
};
