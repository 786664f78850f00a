// The theme screen. Themes open by stars alone.
#pragma once

#include <vector>

#include "engine/scene/single_instance.h"
#include "flow/selection/map_view.h"

class UIAnimation;

class MapListView : public Component, public SingleInstance<MapListView> {
public:
    void FillData();
    // For whenever a card's toggle goes on.
    void Seclect();
    // The card whose toggle is on, open or not.
    MapView* Selected() const;

    // Brings the cards up to date and opens the screen in place of the song list.
    void Show();
    void Play();
    void Hide();

    Ref<UIAnimation> anim;
    // The badge on the button that opens the screen. It stays until the player has looked.
    Ref<SceneObject> notice;
    // The caption of the play button, with what the selected theme still costs.
    Ref<Text> cost;
    // A card's position here is the theme's number.
    std::vector<Ref<MapView>> mapViewList;
    // The open themes, less one, at the last check.
    int mapsUnlock = 1;

private:
    void OnCreate() override;

    void CheckNewUnlock();
    void ShowSelection();
};
