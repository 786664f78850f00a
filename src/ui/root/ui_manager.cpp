/*
 * Sets up the root of the UI for a scene and looks after what outlasts it: the container, the
 * camera, the measured screen rectangle, the orientation and the pause. OnCreate clears the panel
 * lists and starts the first measurement; OnFixedStep then compares the container with that
 * measurement and reports a change of size. The static methods share one RootState, so they work
 * across scene changes.
 */
#include "ui/root/ui_manager.h"

#include <array>

#include "base/text.h"
#include "engine/app.h"
#include "engine/controls/text.h"
#include "engine/frame_time.h"
#include "engine/io/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_graph.h"
#include "engine/screen.h"
#include "ui/localization/localization_helper.h"

namespace {

constexpr int framesPerSecond = 60;

// Carries over from one scene's root to the next.
struct RootState {
    Ref<SceneObject> uiContainer;
    Ref<Camera> uiCamera;
    // Empty until the first measurement; OnFixedStep does nothing before then.
    std::optional<UIManager::UIScreenRect> uiScreenRect;
    UIManager::Orientation currentOrientation = UIManager::Orientation::Unknown;
    bool firstPass = true;
    bool gamePaused = false;
    // The time scale to return to after a pause.
    float currentGameTimeScale = 1;
};

RootState& Root() {
    return Shared<RootState>();
}

bool IsSame(Vec2 a, Vec2 b) {
    // Compared with the squared distance, so it allows points to lie up to 0.00001 apart.
    constexpr float squaredTolerance = 1e-10f;
    return glm::dot(a - b, a - b) < squaredTolerance;
}

Task WatchScreenSize() {
    // Only the first root waits for the end of a frame before measuring; later ones enable the
    // camera at once, as the flag outlives the scene.
    if (Root().firstPass) {
        co_await EndOfFrame;
        UIManager::UpdateUIScreenRect();
        Root().firstPass = false;
    }
    if (Camera* camera = UIManager::GetUICamera()) camera->SetEnabled(true);
}

void WatchOrientation() {
    switch (Root().currentOrientation) {
        case UIManager::Orientation::Landscape: return Console::Log("DeviceOrientation_Landscape");
        case UIManager::Orientation::Portrait: return Console::Log("DeviceOrientation_Portrait");
        case UIManager::Orientation::Unknown: return UIManager::CheckDeviceOrientation();
    }
}

void HideUnlessAnimating(const Ref<UIAnimation>& panel) {
    // A hide asked of an animating panel would wait and then take effect, so such a panel is
    // passed over. The reference may be empty if the panel was destroyed after the list was
    // copied.
    if (panel && panel->state != UIAnimation::State::IsAnimation) panel->Hide();
}

}  // namespace

void UIManager::OnCreate() {
    Time::SetTargetFrameRate(framesPerSecond);
    UpdateUiContainer();
    StartTask(WatchScreenSize());
    WatchOrientation();
    // The first panel of a name keeps it, so entries left from the previous scene would keep this
    // scene's panels of the same name out.
    Panels() = {};
    EmptySoundCache();
    BecomeInstance();
}

void UIManager::OnStart() {
    RestoreSoundSwitch();
    GraphicCheck();
    LocalizationHelper::onSetLocalized().Subscribe(*this, [this](bool) {
        if (graphicText) graphicText->text = QualityToString();
    });
    Preferences::OnDeleteAll().Subscribe(*this, [this] {
        RestoreSoundSwitch();
        GraphicCheck();
    });
    Root().currentGameTimeScale = Time::Scale();
}

void UIManager::OnFixedStep() {
    const auto& measured = Root().uiScreenRect;
    if (!measured || !GetUiContainer()) return;
    const Rect present = GetUiContainer()->LocalRect();
    if (IsSame(measured->size, present.size) && IsSame(measured->position, present.min)) return;
    // Measured before the event, so listeners read the new rectangle and the next step finds no
    // difference to report again.
    UpdateUIScreenRect();
    onSizeChanged.Raise();
}

void UIManager::HideAllPopup() {
    if (!listPopup().FirstNotHidden()) return;
    for (const Ref<UIAnimation>& popup : listPopup().Panels()) HideUnlessAnimating(popup);
}

Task UIManager::DoResetAllUIAnimation() {
    const std::array registries{&listNavigation(), &listPopup(), &listMenu()};
    for (const PanelRegistry* registry : registries) {
        if (!registry->FirstNotHidden()) continue;
        const std::vector<Ref<UIAnimation>> panels = registry->Panels();
        for (const Ref<UIAnimation>& panel : panels) {
            HideUnlessAnimating(panel);
            // One panel a frame, counting those passed over: three navigation panels take three
            // frames. Toasts are not among the lists.
            co_await NextFrame;
        }
    }
}

SceneObject* UIManager::GetUiContainer() {
    UpdateUiContainer();
    return Root().uiContainer.Get();
}

void UIManager::UpdateUiContainer() {
    if (Root().uiContainer) return;
    // Looked up in the scene and not through instance(), because OnCreate calls this before
    // BecomeInstance. A container that still exists is kept.
    if (const auto* root = Shared<SceneGraph>().FindComponent<UIManager>()) {
        Root().uiContainer = root->Object().Parent();
    }
}

Camera* UIManager::GetUICamera() {
    const SceneObject* container = GetUiContainer();
    // The search starts one level above the container, so a camera beside it is found too.
    if (!Root().uiCamera && container && container->Parent()) {
        Root().uiCamera = container->Parent()->GetInChildren<Camera>();
    }
    return Root().uiCamera.Get();
}

const std::optional<UIManager::UIScreenRect>& UIManager::uiScreenRect() {
    return Root().uiScreenRect;
}

void UIManager::UpdateUIScreenRect() {
    const SceneObject* container = GetUiContainer();
    if (!container) return;
    const Rect rect = container->LocalRect();
    Root().uiScreenRect = UIScreenRect{.size = rect.size, .position = rect.min};
}

UIManager::Orientation UIManager::currentOrientation() {
    return Root().currentOrientation;
}

void UIManager::CheckDeviceOrientation() {
    const Vec2 size = Screen::CanvasSize();
    // A square canvas counts as landscape.
    ChangeOrientation(size.y > size.x ? Orientation::Portrait : Orientation::Landscape);
}

void UIManager::ChangeOrientation(Orientation newOrientation) {
    Root().currentOrientation = newOrientation;
}

void UIManager::TogglePause() {
    RootState& root = Root();
    root.gamePaused = !root.gamePaused;
    // Saved before the scale becomes 0: a game at 0.5 goes to 0 and returns to 0.5 at the next
    // toggle.
    if (root.gamePaused) root.currentGameTimeScale = Time::Scale();
    Time::SetScale(root.gamePaused ? 0 : root.currentGameTimeScale);
}

void UIManager::ApplicationQuit() {
    App::Quit();
}

void UIManager::OpenURL(const std::string& url) {
    // An empty address is ignored, and one without "http" in it gets the prefix.
    if (!url.empty()) App::CurrentHost().OpenUrl(Contains(url, "http") ? url : "http://" + url);
}

void UIManager::Call(const std::string& number) {
    if (!number.empty()) App::CurrentHost().OpenUrl("tel://" + number);
}
