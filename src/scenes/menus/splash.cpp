/*
 * Builds the splash twice around one emblem of glow, swaying kite and game name: as a scene with
 * its own canvas, backdrop and loading bar, and as a panel inside the given interface. The scene
 * loads its successor additively, so it is not replaced by the load itself and needs a high
 * sorting order to stay in front.
 */
#include "scenes/menus/splash.h"

#include <cmath>

#include "engine/app.h"
#include "engine/frame_time.h"
#include "engine/render/canvas.h"
#include "flow/app/ui_splash.h"
#include "scenes/kit/behaviours.h"
#include "scenes/kit/panels.h"

namespace {

constexpr int aboveTheMainScene = 10;

// The kite sways by the game's clock, so both splashes show it alike.
void BuildEmblem(SceneObject& screen) {
    Glow(screen, Center({0, 130}, Vec2(520)), Theme::coral.WithAlpha(0.3f));
    SceneObject& kite =
        Illustration(screen, "Kite", Center({0, 110}, {240, 320}), Sprite::Load("ui/splash_kite")).Object();
    // The kite leans up to 3 degrees to either side, and a full sway takes 2 pi / 1.7, about 3.7
    // seconds. Unscaled time keeps it moving while the game's time is slowed or stopped.
    EveryFrame(kite, [&kite] { kite.SetLocalRotation(3 * static_cast<float>(std::sin(1.7 * Time::UnscaledNow()))); });
    Label(screen, "GameName", Center({0, -120}, {Theme::contentWidth, 76}), Theme::display.At(56), App::ProductName());
}

}  // namespace

void BuildSplashScene() {
    SceneObject& screen = SceneObject::Create("SplashScene");
    auto& canvas = screen.Add<Canvas>();
    canvas.sortingOrder = aboveTheMainScene;
    canvas.FitToScreen();
    Backdrop(screen);
    BuildEmblem(screen);

    auto& splash = screen.Add<UISplash>();
    splash.loadMode = Scenes::LoadMode::Additive;
    splash.loadingBar = ProgressBar(screen, "LoadingBar", Center({0, -200}, {200, 6}));
    splash.loadingBar->maxValue = 100;
}

UIAnimation& BuildSplashPanel(SceneObject& ui) {
    UIAnimation& panel = ScreenPanel(ui, "Splash", PanelRole::None);
    // State and alpha are set together, so the panel both counts as shown and is opaque without a
    // fade-in.
    panel.state = UIAnimation::State::IsShow;
    panel.Group().alpha = 1;
    panel.timeAnimationOut = 0.35f;
    BuildEmblem(panel.Object());
    return panel;
}
