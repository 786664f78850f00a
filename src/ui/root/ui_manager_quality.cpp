// The UI root's graphic quality: the estimate for the device, and the player's choice.
#include <array>

#include "base/number_format.h"
#include "data/debug_mode.h"
#include "engine/app.h"
#include "engine/controls/slider.h"
#include "engine/controls/text.h"
#include "engine/io/preferences.h"
#include "engine/quality_settings.h"
#include "ui/localization/localization_helper.h"
#include "ui/root/ui_manager.h"

namespace {

using Quality = UIManager::Quality;

constexpr const char* qualityKey = "graphicQuality";
// Slider positions 0 to 3 stand for quality numbers 0, 2, 4 and 6. The preference holds the
// position, while the shared state holds the quality.
constexpr int levelsPerPosition = 2;
// By slider position.
constexpr std::array resolutionScales{0.85f, 0.9f, 0.95f, 1.0f};

struct Requirement {
    Quality quality;
    int systemMegabytes;
    int graphicsMegabytes;
};

// Highest first, because QualityCheck returns the first entry that the device meets.
constexpr std::array<Requirement, 3> requirements{{
    {Quality::Ultra, 3072, 1024},
    {Quality::High, 2048, 768},
    {Quality::Normal, 1024, 512},
}};

// Ultra holds until a quality is set, also on a root without the slider or label, where
// GraphicCheck returns early.
struct QualityState {
    Quality graphicQuality = Quality::Ultra;
};

// The cast drops any fraction, so 2.9 would count as 2.
int PositionOf(const Slider& slider) {
    return static_cast<int>(slider.Value());
}

void Apply(const Slider& slider, Text& label) {
    UIManager::SetGraphicQuality(static_cast<Quality>(levelsPerPosition * PositionOf(slider)));
    label.text = UIManager::QualityToString();
}

}  // namespace

Quality UIManager::graphicQuality() {
    return Shared<QualityState>().graphicQuality;
}

void UIManager::SetGraphicQuality(Quality quality) {
    Shared<QualityState>().graphicQuality = quality;
}

int UIManager::QualityCheck() {
    const DeviceInfo& device = App::Device();
    // A driver that names no graphics memory usually shares the system's, which then decides alone.
    const bool isGraphicsMemoryKnown = device.graphicsMemoryMegabytes > 0;
    // With 2500 MB of system memory and 800 MB of graphics memory, Ultra fails on 3072 and High
    // fits, giving 4. With 600 MB of graphics memory High fails too and Normal gives 2.
    for (const Requirement& needs : requirements) {
        const bool graphicsSuffice =
            !isGraphicsMemoryKnown || device.graphicsMemoryMegabytes >= needs.graphicsMegabytes;
        if (graphicsSuffice && device.systemMemoryMegabytes >= needs.systemMegabytes) {
            return static_cast<int>(needs.quality);
        }
    }
    return static_cast<int>(Quality::Low);
}

std::string UIManager::QualityToString() {
    // The text keys count by position, so Ultra, which is 6, reads "base_Quality_3".
    return LocalizationHelper::Key("base_Quality_" + ToText(graphicQualityInt() / levelsPerPosition));
}

void UIManager::GraphicCheck() {
    if (!graphicSlider || !graphicText) return;
    const int estimatedPosition = QualityCheck() / levelsPerPosition;
    // The fallback of -1 marks a missing preference. The estimate is stored only then, so a saved
    // choice survives later starts.
    if (Preferences::GetInt(qualityKey, -1) < 0) {
        Preferences::SetInt(qualityKey, estimatedPosition);
        Preferences::Save();
    }
    // The scale follows the device's estimate, even when the saved position differs.
    Shared<QualitySettings>().resolutionScale = resolutionScales.at(estimatedPosition);

    graphicSlider->SetValue(static_cast<float>(Preferences::GetInt(qualityKey)));
    // Must come before Choose, which is given the quality that Apply stores.
    Apply(*graphicSlider, *graphicText);
    Shared<QualitySettings>().Choose(graphicQualityInt());
}

void UIManager::GraphicChanged() {
    auto& settings = Shared<QualitySettings>();
    if (graphicSlider && graphicText) {
        Apply(*graphicSlider, *graphicText);
        Preferences::SetInt(qualityKey, PositionOf(*graphicSlider));
        Preferences::Save();
    }
    // Needs no label, so the level is worked out from the slider. The stored quality changes only
    // when both controls are set.
    if (graphicSlider) settings.Choose(levelsPerPosition * PositionOf(*graphicSlider));

    const DeviceInfo& device = App::Device();
    DebugMode::Log("QualityLevel: " + ToText(settings.level) +
                   " SystemMemory: " + ToText(device.systemMemoryMegabytes) +
                   "MB GraphicsMemory: " + ToText(device.graphicsMemoryMegabytes) +
                   "MB MultiThreaded: " + ToText(device.graphicsMultiThreaded));
}
