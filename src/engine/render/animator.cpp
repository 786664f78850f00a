/*
 * Each update moves the current clip forward, poses it and then fires the events it has passed;
 * time left over at a clip's end flows into the next one. Every change of clip goes through Begin,
 * whose counter lets AdvanceTo notice a change made by an event.
 */
#include "engine/render/animator.h"

#include <algorithm>

#include "engine/frame_time.h"

Animator& Animator::AddClip(AnimationClip clip) {
    // AdvanceTo walks the events in order of time; a stable sort keeps those of equal time in the
    // order given.
    std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
    // Held by pointer, so that `current` stays valid when the vector grows.
    clips.push_back(std::make_unique<const AnimationClip>(std::move(clip)));
    if (!current) Begin(clips.front().get());
    return *this;
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    const auto found = std::ranges::find_if(clips, [&](const auto& clip) { return clip->name == name; });
    return found == clips.end() ? nullptr : found->get();
}

void Animator::SetTrigger(std::string_view name) {
    if (const AnimationClip* clip = FindClip(name)) Begin(clip);
}

std::string_view Animator::CurrentClip() const {
    return current ? std::string_view(current->name) : std::string_view();
}

void Animator::Begin(const AnimationClip* clip) {
    current = clip;
    time = 0;
    nextEvent = 0;
    finished = false;
    ++starts;
}

void Animator::OnDisable() {
    // Rewinds now, so that the next enabling starts with the default clip.
    if (!clips.empty()) Begin(clips.front().get());
}

void Animator::OnUpdate() {
    // Bounds the work of a very long frame, and of clips without length that follow each other.
    constexpr int mostClipsInAFrame = 8;
    float seconds = (unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * std::max(speed, 0.0f);
    for (int played = 0; current && !finished && played < mostClipsInAFrame; ++played) {
        // With length 1, time 0.9 and a step of 0.3, the clip is posed at 1 and the remaining 0.2
        // goes to its follower.
        const float beyondEnd = time + seconds - current->length;
        if (!AdvanceTo(std::min(time + seconds, current->length)) || beyondEnd < 0) return;

        const AnimationClip* following = current->loop ? current : FindClip(current->next);
        finished = following == nullptr;
        if (following) Begin(following);
        seconds = beyondEnd;
    }
}

// False when an event has started another clip or stopped the animator.
bool Animator::AdvanceTo(float newTime) {
    const unsigned run = starts;
    time = newTime;
    Call(current->pose, time);
    while (starts == run && nextEvent < current->events.size() &&
           std::min(current->events[nextEvent].time, current->length) <= time) {
        // `nextEvent` moves on before the action runs, so a Begin inside the action can reset it
        // to 0 for the new clip. Events timed beyond the length fire at the end.
        Guarded("an animation event", [&] { Call(current->events[nextEvent++].action); });
    }
    return starts == run;
}
