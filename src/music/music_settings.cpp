// The music manager's two player settings.
#include "engine/controls/toggle.h"
#include "engine/io/preferences.h"
#include "music/music_manager.h"

namespace {

constexpr const char* musicToggleKey = "musicToggle";

constexpr float switchOnSeconds = 0.125f;
constexpr float switchOffSeconds = 0.5f;

}  // namespace

void MusicManager::OnStart() {
    if (musicToggle) BindMusicToggle();
}

bool MusicManager::IsOn() {
    return !instance() || !instance()->musicToggle || instance()->musicToggle->IsOn();
}

bool MusicManager::IsSwitchedOn() const {
    return musicToggle && musicToggle->IsOn();
}

void MusicManager::BindMusicToggle() {
    musicToggle->SetOn(Preferences::GetInt(musicToggleKey, 1) == 1);
    musicToggle->onValueChanged.Subscribe(*this, [](bool isOn) {
        if (isOn) {
            FadeIn(nullptr, MaxVolume(), switchOnSeconds);
        } else {
            FadeOut(nullptr, switchOffSeconds);
        }
        Preferences::SetInt(musicToggleKey, isOn ? 1 : 0);
        Preferences::Save();
    });
}
