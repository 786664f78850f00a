// The lives service. Lives never stop a run and the label always shows them as unlimited, but the counters are kept.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

class Text;

// Its object stays active.
class LifeCountdownHelper : public Component, public SingleInstance<LifeCountdownHelper> {
public:
    // What a first launch and the daily gift set the count to.
    static constexpr int fullLives = 15;

    // Brings the counters up to date with the time since the record's last stamp.
    void Check(bool isFirstOpen);
    void StartUpdate();
    void StopUpdate();
    void UpdateLifeText();

    static void AddLife(int life);
    static void ReduceLife();
    static void InfiniteLife(int minutes, bool emitParticle = false);

    Ref<Text> lifeText;

private:
    void OnCreate() override { BecomeInstance(); }
    Task Tick();
};
