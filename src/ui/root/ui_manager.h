// The UI root: it hosts the panels' requests, and owns their registries, the UI sounds and the graphic quality.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/single_instance.h"
#include "ui/panels/panel_registry.h"

class AudioClip;
class AudioSource;
class Camera;
class Slider;
class Text;
class Toggle;

// Its object stays active, directly under the container that spans the screen.
class UIManager : public Component, public SingleInstance<UIManager> {
public:
    // Effects are scaled by this number.
    enum class Quality { Low = 0, Normal = 2, High = 4, Ultra = 6 };
    enum class Orientation { Landscape, Portrait, Unknown };

    struct UIScreenRect {
        Vec2 size{};
        Vec2 position{};
    };

    static constexpr Vec2 startAnchoredPosition2D{0, 0};

    static PanelRegistries& Panels() { return Shared<PanelRegistries>(); }
    static PanelRegistry& listNavigation() { return Panels().listNavigation; }
    static PanelRegistry& listMenu() { return Panels().listMenu; }
    static PanelRegistry& listPopup() { return Panels().listPopup; }
    static PanelRegistry& listToast() { return Panels().listToast; }
    static void HideAllPopup();
    // Hides the screens, popups and menu bars, one a frame.
    static Task DoResetAllUIAnimation();

    // Silent unless the root has a sound switch that is on. The empty name stands for `defaultSoundName`.
    static void SoundEfx(const std::string& fileName);
    static AudioSource& PlayClipAt(const std::shared_ptr<AudioClip>& clip, Vec3 position);
    static void LoadAllSounds(const std::string& path);
    void PlaySound(const std::string& fileName) { SoundEfx(fileName); }
    // For the sound switch's change event.
    void ToggleSound();

    static Quality graphicQuality();
    static int graphicQualityInt() { return static_cast<int>(graphicQuality()); }
    static void SetGraphicQuality(Quality quality);
    // What the device's memory suggests: 0, 2, 4 or 6.
    static int QualityCheck();
    static std::string QualityToString();
    // For the quality slider's change event.
    void GraphicChanged();

    static SceneObject* GetUiContainer();
    static void UpdateUiContainer();
    static Camera* GetUICamera();
    static const std::optional<UIScreenRect>& uiScreenRect();
    static void UpdateUIScreenRect();

    static Orientation currentOrientation();
    static void CheckDeviceOrientation();
    static void ChangeOrientation(Orientation newOrientation);

    static void TogglePause();
    static void ApplicationQuit();
    static void OpenURL(const std::string& url);
    static void Call(const std::string& number);
    // The back key is the game's business, not the root's.
    void GoBack() {}

    std::string defaultSoundName;
    Ref<Toggle> soundToggle;
    // Whole positions from 0 to 3.
    Ref<Slider> graphicSlider;
    Ref<Text> graphicText;

    Event<> onSizeChanged;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;

private:
    static void EmptySoundCache();
    void RestoreSoundSwitch();
    void GraphicCheck();
};
