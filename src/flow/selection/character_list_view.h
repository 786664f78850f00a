// The avatar screen. Avatars open by stars, or early for videos; it also holds the templates that a run spawns.
#pragma once

#include <vector>

#include "engine/scene/single_instance.h"
#include "flow/selection/character_view.h"

class UIAnimation;

class CharacterListView : public Component, public SingleInstance<CharacterListView> {
public:
    // Joins the cards to the player's records, prices them and renders them.
    void FillData();
    // The last locked avatar that `starsOff` more stars would buy. The badge shows exactly when there is one.
    static CharacterView* CheckNewUnlock(int starsOff);
    // Into `playerList`: the player's choice, or any open avatar when the choice is "random".
    static int CharaterIndex();

    // Brings the cards up to date and opens the screen in place of the song list.
    void Show();
    void Play();
    void Hide();

    // Selects one of the locked avatars, while there are enough of them to be worth it.
    void SuggestChar();
    bool CanSuggest() const;
    // A video that is watched to its end counts `value` times.
    void ShowAdsToUnlockCharacter(int value);
    void ReOderView();
    // Offers to play with the selected avatar, or the videos that open it.
    void UpdateInfo();

    Ref<UIAnimation> anim;
    // The badge on the button that opens the screen.
    Ref<SceneObject> notice;
    Ref<SceneObject> infoGroup;
    Ref<SceneObject> playGroup;
    Ref<Text> infoVideo;
    // The first is the "random" card.
    std::vector<Ref<CharacterView>> characterViewList;
    // The k-th card costs this share of 1 + 2 + … + k stars.
    float discount = 0.61f;

    std::vector<Template> playerList;
    std::vector<Template> trailList;
    // Pulses on the beat.
    Ref<SceneObject> suggestTransform;

private:
    void OnCreate() override;

    void TakeRecords();
    void OnPay(int value);
};
