// The main screen: a snapping list with a card for each song, whose centred card is the current song.
#pragma once

#include <array>
#include <map>

#include "engine/render/sprite.h"
#include "engine/scene/single_instance.h"
#include "flow/song_list/stage_view_snap.h"

class UIScrollSnapVertical;

class StageListView : public Component, public SingleInstance<StageListView> {
public:
    // Builds the missing cards and renders all; `reset` destroys them first.
    void FillData(bool reset = false, const std::function<void(bool)>& actionOnDone = {});
    static void ResetView(bool fillData);
    static void SetStageUnlockType();

    // For the snapping list's changed event.
    void GetCurrentStage();

    // None when no card shows that song.
    static StageViewSnap* GetStageView(const Track& track);
    static StageViewSnap* GetStageView(const Stage& stage);
    static StageViewSnap* GetCurrentStageView();

    // `onDone` runs when the scroll has ended, or the player has ended it.
    static void ScrollTo(int index, Action onDone = {});
    static bool IsChanging();
    static int CurrentIndex();

    Ref<UIScrollSnapVertical> uiListView;
    // By a song's stars.
    std::array<Sprite, 4> rankStage;
    // The inner disc of a locked song or a placeholder, and of an open song.
    std::array<Sprite, 2> statusStage;

    // A card's position here is its index.
    std::vector<Ref<StageViewSnap>> listView;

private:
    void OnCreate() override { BecomeInstance(); }

    // The card of each row, by its id and index.
    using CardsBySong = std::map<std::pair<std::string, int>, StageViewSnap*>;
    void FillCard(const StagePtr& row, const TrackPtr& track, CardsBySong& cards);
    void ConnectCards();
};
