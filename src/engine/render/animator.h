// Plays clips that are written as code, one at a time, switched by triggers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "engine/scene/component.h"

struct AnimationEvent {
    // Seconds into the clip.
    float time = 0;
    Action action;
};

struct AnimationClip {
    std::string name;
    // Seconds.
    float length = 1;
    bool loop = false;
    // The clip that follows one that doesn't loop. Without it the last pose stays.
    std::string next;
    // Sets up the objects for a time from 0 to `length`.
    std::function<void(float seconds)> pose;
    std::vector<AnimationEvent> events;
};

class Animator : public Component {
public:
    // The first clip is the default, which plays whenever the animator is enabled.
    Animator& AddClip(AnimationClip clip);
    const AnimationClip* FindClip(std::string_view name) const;

    // Starts the clip of that name from its beginning at the next update. An unknown name is ignored.
    void SetTrigger(std::string_view name);

    // Empty without clips. A triggered clip counts as current at once.
    std::string_view CurrentClip() const;

    float speed = 1;
    bool unscaledTime = false;

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Begin(const AnimationClip* clip);
    bool AdvanceTo(float newTime);

    std::vector<std::unique_ptr<const AnimationClip>> clips;
    const AnimationClip* current = nullptr;
    float time = 0;
    std::size_t nextEvent = 0;
    bool finished = false;
    // Counts the starts, to notice when an event has started another clip.
    unsigned starts = 0;
};
