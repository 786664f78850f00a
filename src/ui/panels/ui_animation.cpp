/*
 * Runs a panel's way in and out. Show and Hide queue a request on the UI root; when its turn
 * comes, Play marks the panel as animating, registers it and starts a slide or a fade. When that
 * tween ends, ShowEnd or HideEnd plays the child panels, and only then sets the final state, runs
 * the caller's callback and raises the event. The state is what holds back the next request, so
 * each animation must reach its end step.
 */
#include "ui/panels/ui_animation.h"

#include <array>

#include "data/debug_mode.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene_object.h"
#include "engine/screen.h"
#include "engine/tween/tween.h"
#include "ui/root/ui_manager.h"

namespace {

using State = UIAnimation::State;
using Role = UIAnimation::NavigationType;

constexpr Vec2 restPosition = UIManager::startAnchoredPosition2D;

std::string NameOf(UIAnimation::MovePosition position) {
    // The names must stand in the order of MovePosition, whose value is the index: TopScreenEdge
    // is 2 and picks the third.
    constexpr std::array names{"ParentPosition",  "LocalPosition",    "TopScreenEdge",
                               "RightScreenEdge", "BottomScreenEdge", "LeftScreenEdge"};
    return names.at(static_cast<std::size_t>(position));
}

void RememberAsLastShown(UIAnimation& panel) {
    PanelRegistries& panels = UIManager::Panels();
    if (panel.navigation == Role::Popup) {
        panels.lastPopup = panel;
        panels.screenPopupName = panel.Object().name;
    } else if (panel.navigation == Role::Navigation) {
        panels.lastNavigate = panel;
        panels.screenMainName = panel.Object().name;
    }
}

// The member pointer chooses between animationIn and animationOut. The children are gathered
// first, because the last one that can play must be known before any starts. The callback goes to
// that child by its place in the order, whatever the durations of the others.
void PlayChildren(SceneObject& parent, UIAnimation::Type UIAnimation::*animation, const Action& onCompleted) {
    std::vector<UIAnimation*> children;
    // A child that cannot play never completes, so the parent must not wait for it.
    const UIAnimation* lastToPlay = nullptr;
    for (SceneObject& object : parent.Children()) {
        UIAnimation* child = object.Get<UIAnimation>();
        if (!child || child->dontPlayWithParent) continue;
        children.push_back(child);
        if (child->*animation != UIAnimation::Type::None) lastToPlay = child;
    }

    for (UIAnimation* child : children) {
        const Action completion = child == lastToPlay ? onCompleted : nullptr;
        // The callback is passed for both outcomes, since the child's type decides which of the
        // two Play uses. Play is called directly, so a child doesn't queue behind its own
        // requests.
        child->Play(child->*animation, false, {}, completion, completion);
    }
    // With no child to wait for, the parent has to complete here or it would stay in IsAnimation.
    if (!lastToPlay) Call(onCompleted);
}

// A caller's failure must not leave the panel half-way through its own steps.
void RunCallback(const Action& callback) {
    Guarded("a panel's callback", [&] { Call(callback); });
}

}  // namespace

void UIAnimation::OnStart() {
    // A panel that was asked to show before its first frame stays.
    if (state == State::IsHide) Object().SetActive(!hideAtStart);
    if (animationAtStart) Show();
}

CanvasGroup& UIAnimation::Group() {
    if (!canvasGroup) canvasGroup = Object().GetOrAdd<CanvasGroup>();
    return *canvasGroup;
}

void UIAnimation::Show(bool playback, Action actionOnStart, Action actionOnShowCompleted) {
    Request([=, this] {
        // The state is read when the request is served, not when it is made, because earlier
        // requests may change it in between.
        if (state != State::IsShow) Play(animationIn, playback, actionOnStart, actionOnShowCompleted, {});
        // Done even if nothing played, so asking for a screen that is already shown makes it the
        // last one again.
        RememberAsLastShown(*this);
    });
}

void UIAnimation::Hide(Action actionOnHideCompleted) {
    Group().interactable = false;
    Request([=, this] {
        if (state != State::IsHide) Play(animationOut, false, {}, {}, actionOnHideCompleted);
        if (navigation == Role::Popup) UIManager::Panels().screenPopupName.clear();
    });
}

// Requests run on the root, because the panel's own object is inactive while it is hidden.
void UIAnimation::Request(Action request) {
    UIManager* root = UIManager::instance();
    // Without a root the request is dropped and its callbacks never run.
    if (!root) return DebugMode::LogError("UIManager.instance NULL");
    root->StartTask(ServeInTurn(this, requestsMade++, std::move(request)));
}

// A turn is the number of requests made before this one. If Show and Hide are called in one frame
// they get turns 0 and 1: Hide waits until one request has been served and the panel has left
// IsAnimation.
Task UIAnimation::ServeInTurn(Ref<UIAnimation> panel, int turn, Action request) {
    while (panel && (panel->state == State::IsAnimation || panel->requestsServed != turn)) co_await EndOfFrame;
    if (!panel) co_return;
    ++panel->requestsServed;
    // Reached only while the panel exists, which the request relies on because it holds a plain
    // pointer to it.
    request();
}

void UIAnimation::Play(Type type, bool playBack, Action actionOnStart, Action actionOnShowCompleted,
                       Action actionOnHideCompleted) {
    // With type None the state stays as it was, as no tween will come to end the animation.
    if (type != Type::None) state = State::IsAnimation;
    if (type != Type::None) Group().interactable = type == Type::SlideIn || type == Type::FadeIn;
    if (PanelRegistry* registry = UIManager::Panels().Of(navigation)) registry->Add(*this);
    // Only the caller's callback is dropped here; the onStart event is still raised.
    if (playBack && !startEventOnShowBack) actionOnStart = nullptr;

    switch (type) {
        case Type::SlideIn:
            // Playback swaps the side: with startPos at the right edge and endPos at the left, a
            // normal show enters from the right and a playback from the left.
            return SlideIn(GetPosition(playBack ? endPos : startPos), timeAnimationIn, timeDelayIn,
                           std::move(actionOnStart), std::move(actionOnShowCompleted), Ease::OutCubic);
        case Type::SlideOut:
            return SlideOut(GetPosition(playBack ? startPos : endPos), timeAnimationOut, timeDelayOut,
                            std::move(actionOnHideCompleted), Ease::InCubic);
        case Type::FadeIn:
            return FaceIn(timeAnimationIn, timeDelayIn, 1, std::move(actionOnStart), std::move(actionOnShowCompleted),
                          Ease::OutCubic);
        case Type::FadeOut:
            return FaceOut(timeAnimationOut, timeDelayOut, 0, std::move(actionOnHideCompleted), Ease::InCubic);
        case Type::None:
            return Console::Error("[UIAnimaion] " + NameOf(startPos) + " not implemented! at " + Object().name);
    }
}

Vec2 UIAnimation::GetPosition(MovePosition position) const {
    const SceneObject* parent = Object().Parent() ? Object().Parent() : UIManager::GetUiContainer();
    // Half the canvas plus the panel's part on the near side of its pivot. For a centred anchor, a
    // canvas 1920 wide and a panel 400 wide with pivot 0.5, this is 960 + 200 = 1160, which puts
    // the panel's left side exactly on the right edge.
    const Vec2 beyondEdge = Screen::CanvasSize() * 0.5f + Object().Size() * Object().Pivot();
    switch (position) {
        case MovePosition::ParentPosition: return parent ? parent->AnchoredPosition() : restPosition;
        case MovePosition::LocalPosition: return {0, 0};
        case MovePosition::TopScreenEdge: return {restPosition.x, beyondEdge.y};
        case MovePosition::RightScreenEdge: return {beyondEdge.x, restPosition.y};
        case MovePosition::BottomScreenEdge: return {restPosition.x, -beyondEdge.y};
        case MovePosition::LeftScreenEdge: return {-beyondEdge.x, restPosition.y};
    }
    Console::Warning("[UIAnimaion] This should not happen! DoMoveIn in UIAnimator went to the default setting!");
    return restPosition;
}

void UIAnimation::SlideIn(Vec2 fromPosition, float timeAnimation, float timeDelay, Action actionOnStart,
                          Action actionOnComplete, Ease ease) {
    // An earlier fade out may have left the panel transparent.
    Group().alpha = 1;
    Object().SetActive(true);
    // Older tweens are ended before the start position is set, so that they can't move the panel
    // off it.
    Tweens::Complete(Object(), false);
    Object().SetAnchoredPosition(fromPosition);
    Tweens::MoveAnchored(Object(), restPosition, timeAnimation)
        .Delay(timeDelay)
        .With(ease)
        .Unscaled()
        .OnStart(ShowStart(std::move(actionOnStart)))
        .OnComplete(ShowEnd(std::move(actionOnComplete)));
}

void UIAnimation::SlideOut(Vec2 toPosition, float timeAnimation, float timeDelay, Action actionOnComplete, Ease ease) {
    Tweens::Kill(Object());
    Tweens::MoveAnchored(Object(), toPosition, timeAnimation)
        .Delay(timeDelay)
        .With(ease)
        .Unscaled()
        .OnComplete(HideEnd(std::move(actionOnComplete)));
}

void UIAnimation::FaceIn(float timeAnimation, float timeDelay, float end, Action actionOnStart, Action actionOnComplete,
                         Ease ease) {
    Group().alpha = 0;
    Tweens::Kill(Group());
    Object().SetActive(true);
    // A slide that is still running would carry the panel away from rest, and one that has
    // finished may have left it beyond an edge, so the tween is stopped and the position reset.
    Tweens::Kill(Object());
    Object().SetAnchoredPosition(restPosition);
    Tweens::Fade(Group(), end, timeAnimation)
        .Delay(timeDelay)
        .With(ease)
        .OnStart(ShowStart(std::move(actionOnStart)))
        .OnComplete(ShowEnd(std::move(actionOnComplete)));
}

void UIAnimation::FaceOut(float timeAnimation, float timeDelay, float end, Action actionOnComplete, Ease ease) {
    Tweens::Kill(Group());
    Tweens::Fade(Group(), end, timeAnimation)
        .Delay(timeDelay)
        .With(ease)
        .OnComplete(HideEnd(std::move(actionOnComplete)));
}

void UIAnimation::ShowElements(Action actionOnCompleted) {
    PlayChildren(Object(), &UIAnimation::animationIn, actionOnCompleted);
}

void UIAnimation::HideElements(Action actionOnCompleted) {
    PlayChildren(Object(), &UIAnimation::animationOut, actionOnCompleted);
}

Action UIAnimation::ShowStart(Action actionOnStart) {
    return [this, actionOnStart = std::move(actionOnStart)] {
        if (!soundOnStart.empty()) UIManager::SoundEfx(soundOnStart);
        // RunCallback keeps a failing callback from stopping the event that follows.
        RunCallback(actionOnStart);
        onStart.Raise();
    };
}

Action UIAnimation::ShowEnd(Action actionOnComplete) {
    const Action finish = [this, actionOnComplete = std::move(actionOnComplete)] {
        // Set before the callback, so that the callback already finds the panel shown. The panel
        // counts as animating until its children are done: 0.3 seconds of its own and 0.3 for the
        // last child make about 0.6.
        state = State::IsShow;
        RunCallback(actionOnComplete);
        onShowCompleted.Raise();
    };
    return [this, finish] { ShowElements(finish); };
}

Action UIAnimation::HideEnd(Action actionOnComplete) {
    const Action finish = [this, actionOnComplete = std::move(actionOnComplete)] {
        state = State::IsHide;
        RunCallback(actionOnComplete);
        onHideCompleted.Raise();
        // The callback may have shown the panel again.
        if (state == State::IsHide) Object().SetActive(!hideAtEnd);
    };
    // The children leave after the panel's own tween, and its object stays active until they are
    // done, when finish may switch it off.
    return [this, finish] { HideElements(finish); };
}
