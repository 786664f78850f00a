// The game's own advert: above everything else, the kite flies along a short road while five seconds count down.
#pragma once

#include <vector>

#include "base/event.h"
#include "engine/scene/scene_object.h"

class Image;
class ParticleSystem;
class Text;

// It runs on unscaled time, since the game's stands still under an advert. Its button and Escape close it early.
class AdvertCard : public Component {
public:
    static constexpr int watchSeconds = 5;

    static AdvertCard& Open(bool isRewarded);

    // Holds the countdown, for while nobody is looking.
    bool isWaiting = false;

    Event<> onWatched;
    // Once, a moment after the countdown's end at the latest.
    Event<> onClosed;

private:
    void BuildTopBar();
    void BuildRoad(bool isRewarded);
    void BuildTexts(bool isRewarded);

    void OnUpdate() override;
    void ShowProgress();
    void Celebrate();
    void Close();

    float elapsed = 0;
    bool isWatched = false;

    Ref<Image> timerRing;
    Ref<Text> timerLabel;
    // One for each second.
    std::vector<Ref<Image>> trail;
    Ref<SceneObject> kite;
    Ref<SceneObject> goal;
    Ref<ParticleSystem> confetti;
    Ref<SceneObject> hint;
    Ref<SceneObject> thanks;
};
