// The animated panel that every screen, popup, menu bar and toast is: it slides or fades, and takes its children along.
#pragma once

#include <string>

#include "base/event.h"
#include "engine/geometry.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

class CanvasGroup;

// A shown panel rests at the anchored position (0, 0). Slides ignore the time scale; fades obey it.
class UIAnimation : public Component {
public:
    enum class State { IsHide, IsAnimation, IsShow };
    enum class NavigationType { None, Navigation, Menu, Popup, Toast };
    enum class Type { None, SlideIn, SlideOut, FadeIn, FadeOut };
    enum class MovePosition {
        ParentPosition,
        LocalPosition,
        TopScreenEdge,
        RightScreenEdge,
        BottomScreenEdge,
        LeftScreenEdge,
    };

    // A request waits for a running animation and for earlier requests. One that then finds the panel as it wants it
    // plays nothing and runs no callback. A show with `playback` enters from `endPos`.
    void Show(bool playback = false, Action actionOnStart = {}, Action actionOnShowCompleted = {});
    // From this call on, the panel's controls take no input: what they stand for may already be gone.
    void Hide(Action actionOnHideCompleted = {});

    // Starts at once, whatever the state. The type alone decides whether it ends as a show or as a hide.
    void Play(Type type, bool playBack, Action actionOnStart, Action actionOnShowCompleted,
              Action actionOnHideCompleted);

    Vec2 GetPosition(MovePosition position) const;

    void SlideIn(Vec2 fromPosition, float timeAnimation, float timeDelay, Action actionOnStart, Action actionOnComplete,
                 Ease ease);
    void SlideOut(Vec2 toPosition, float timeAnimation, float timeDelay, Action actionOnComplete, Ease ease);
    void FaceIn(float timeAnimation, float timeDelay, float end, Action actionOnStart, Action actionOnComplete,
                Ease ease);
    void FaceOut(float timeAnimation, float timeDelay, float end, Action actionOnComplete, Ease ease);

    // Both play the panels among the direct children, and complete with the last of them.
    void ShowElements(Action actionOnCompleted);
    void HideElements(Action actionOnCompleted);

    CanvasGroup& Group();

    State state = State::IsHide;
    NavigationType navigation = NavigationType::None;
    bool dontPlayWithParent = false;
    bool hideAtStart = true;
    bool hideAtEnd = true;
    bool animationAtStart = false;
    std::string soundOnStart;

    Type animationIn = Type::None;
    MovePosition startPos = MovePosition::ParentPosition;
    float timeAnimationIn = 0.3f;
    float timeDelayIn = 0;
    bool startEventOnShowBack = false;

    Type animationOut = Type::None;
    MovePosition endPos = MovePosition::ParentPosition;
    float timeAnimationOut = 0.3f;
    float timeDelayOut = 0;

    Event<> onStart;
    Event<> onShowCompleted;
    Event<> onHideCompleted;

protected:
    void OnCreate() override { Group(); }
    void OnStart() override;

private:
    void Request(Action request);
    static Task ServeInTurn(Ref<UIAnimation> panel, int turn, Action request);
    Action ShowStart(Action actionOnStart);
    Action ShowEnd(Action actionOnComplete);
    Action HideEnd(Action actionOnComplete);

    Ref<CanvasGroup> canvasGroup;
    int requestsMade = 0;
    int requestsServed = 0;
};
