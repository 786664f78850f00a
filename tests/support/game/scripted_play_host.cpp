/*
 * Pauses and resumes a run through the current PlayerController, switching the touch panel off
 * before the pause and on again before the resume.
 */
#include "support/game/scripted_play_host.h"

#include "gameplay/player/player_controller.h"
#include "gameplay/player/touch_panel_event_script.h"

void ScriptedPlayHost::SetTouchPanelActive(bool active) {
    Ref(TouchPanelEventScript::instance())->Object().SetActive(active);
}

void ScriptedPlayHost::GamePause() {
    PlayerController& player = *Ref(PlayerController::instance());
    // Here the pause is only noted in a flag, and the touch panel stays on.
    if (player.IsInTheAir() || player.IsStarting()) {
        player.waitForPause = true;
    } else if (player.isStart) {
        SetTouchPanelActive(false);
        player.Pause();
    }
}

void ScriptedPlayHost::GameResume() {
    SetTouchPanelActive(true);
    Ref(PlayerController::instance())->Resume();
}
