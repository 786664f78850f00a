#include "gameplay/player/touch_panel_event_script.h"

#include <utility>

#include "engine/controls/focus.h"
#include "engine/controls/hit_test.h"
#include "engine/frame_time.h"
#include "engine/input/input.h"
#include "engine/screen.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/road/map_regenaration.h"

namespace {

constexpr float menuBarHeight = 100;

bool Reaches(const SceneObject& panel, Vec2 point) {
    // Nothing covers the margins of a wide window, so a press there goes where one on the picture's edge would.
    const Vec2 corner = Screen::CanvasSize() / 2.0f - 1.0f;
    point = glm::clamp(point, -corner, corner);
    const SceneObject* hit = HitTest::ObjectAt(point);
    return hit == nullptr || hit == &panel || (panel.IsInside(*hit) && !HitTest::ClickTargetAt(point));
}

}  // namespace

// A touchpad's click begins and ends within one frame, and the one that resumes a run must not also take its next turn.
void TouchPanelEventScript::OnEnable() {
    deliveredFrame = Time::Frame();
}

void TouchPanelEventScript::DeliverTap() {
    if (!IsRunning() || std::exchange(deliveredFrame, Time::Frame()) == Time::Frame() || !WasTapped()) return;
    Ref(MapRegenaration::instance())->player->TouchHandle();
}

bool TouchPanelEventScript::WasTapped() const {
    // Whatever covers the middle of the screen keeps the key from the game too.
    if (Input::KeyWentDown(Key::Space) && !Focus::IsTyping() && Reaches(Object(), {0, 0})) return true;
    const InputEvent* press = Input::PointerPress();
    return press && press->position.y <= Screen::CanvasSize().y / 2 - menuBarHeight &&
           Reaches(Object(), press->position);
}
