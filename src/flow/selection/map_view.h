// One card of the theme screen.
#pragma once

#include "data/records/unlock_records.h"
#include "engine/scene/component.h"

class Animator;
class Image;
class Text;
class Toggle;

class MapView : public Component {
public:
    // Opens or locks the theme by the present stars, and renders the card.
    void FillData();
    // For the toggle's changes.
    void OnSelect();

    // A card without an id announces themes to come.
    MapData data;
    Ref<Toggle> mapToggle;
    Ref<Image> mainImage;
    Ref<Text> description;
    Ref<SceneObject> infoGroup;
    // The one on its own object unless set.
    Ref<Animator> amin;

private:
    void OnCreate() override;
};
