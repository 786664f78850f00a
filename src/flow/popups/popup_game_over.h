// The popup that ends every run: the offer to continue from the last star, and the result with something to unlock.
#pragma once

#include <array>

#include "data/records/stage.h"
#include "data/records/track.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/single_instance.h"

class Button;
class CharacterView;
class Image;
class ItemUnlockedHelper;
class StageViewSnap;
class Text;
class UIAnimation;

// On the object of its panel.
class PopupGameOver : public Component, public SingleInstance<PopupGameOver> {
public:
    // Seconds that the offer to continue stays up.
    static constexpr float shortestCountdown = 1;
    static constexpr float longestCountdown = 3600;

    // Stores the result first. `perfect` and `process` are percentages.
    void Show(int score, int perfect, int star, int process, float timeSong);
    void CheckResult();

    // For the buttons. They do nothing once the popup is on its way out.
    void RebornByFree();
    void CancelReborn();
    // Skips one second of the countdown.
    void RemoveRebornCountdown();
    void BackToMain();
    void NextToMain() { BackToMain(); }
    void NextToPlay();
    void Restart();

    void CheckNewUnlock();
    void ResetRebornCount();
    // Ends the result's block on input. No advert follows a result.
    static void CheckToShowAds();
    static void LogUnlock();

    Ref<UIAnimation> anim;
    Ref<ItemUnlockedHelper> unlocker;

    Ref<SceneObject> continueGroup;
    Ref<Text> titleContinue;
    Ref<Text> descriptionContinue;
    Ref<Image> timerReborn;
    Ref<Text> timerRebornNumber;
    Ref<Button> buttonRebornByNone;
    Ref<Button> buttonCancelReborn;

    Ref<SceneObject> resultGroup;
    Ref<Text> titleResult;
    Ref<Text> descriptionResult;
    Ref<Image> rankImage;
    // By the stars of the run.
    std::array<Sprite, 4> rankImageList;
    Ref<Button> buttonBack;
    Ref<Button> buttonRestart;
    Ref<Button> buttonShare;
    Ref<Button> buttonNext;

    int currentScore = 0;
    int currentStar = 0;
    int currentProcess = 0;
    int currentPerfect = 0;
    float currentTimePlay = 0;

private:
    void OnCreate() override;

    bool IsOpen() const;
    // The offer to continue is what the player sees, and nothing has taken it yet.
    bool IsOfferStanding() const;
    void StoreResult();
    void PrepareViews();
    void ShowResultButtons();

    Task DoCheckReborn();
    void ShowTick(int tick);

    bool SuggestNextSong();
    bool SuggestEarnedAvatar();
    bool SuggestSongForVideo();
    void SuggestAvatarForVideo();
    void WatchForSong(const Ref<StageViewSnap>& card);
    void WatchForAvatar(const Ref<CharacterView>& avatar);
    bool HasNextSong() const { return nextTrack && nextStage && nextStageView; }

    float timeRebornCountDown = 5;
    float rebornElapsedTime = 0;
    bool isClickReborn = false;
    TaskHandle countdown;

    // The song on offer, kept from result to result until it is played.
    TrackPtr nextTrack;
    StagePtr nextStage;
    Ref<StageViewSnap> nextStageView;
};
