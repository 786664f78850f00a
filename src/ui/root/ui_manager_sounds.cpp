// The UI root's sounds: their cache and their switch.
#include <map>

#include "data/debug_mode.h"
#include "engine/audio/audio_source.h"
#include "engine/controls/toggle.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "ui/root/ui_manager.h"

namespace {

constexpr const char* soundStateKey = "soundState";

struct SoundCache {
    std::map<std::string, AudioClipPtr> allSounds;
};

// Keys are names without the "Sounds/" prefix. A failed load is not cached, so the same missing
// name is looked up again on the next call.
AudioClipPtr FindSound(const std::string& name) {
    auto& allSounds = Shared<SoundCache>().allSounds;
    if (const auto cached = allSounds.find(name); cached != allSounds.end()) return cached->second;
    AudioClipPtr clip = AudioClip::FromResource("Sounds/" + name);
    if (clip) allSounds.emplace(name, clip);
    return clip;
}

Task DestroyWhenPlayed(Ref<AudioSource> source) {
    while (source->Clip()->IsLoading()) co_await NextFrame;
    const float length = source->Clip()->Length();
    // Unscaled time lets the temporary object go even while the game's time scale is zero.
    co_await UnscaledSeconds(length);
    source->Object().Destroy();
}

}  // namespace

void UIManager::SoundEfx(const std::string& fileName) {
    const UIManager* root = instance();
    // The switch itself is read here, not the preference, so a root without a switch plays
    // nothing.
    if (!root || !root->soundToggle || !root->soundToggle->IsOn()) return;

    const std::string& name = fileName.empty() ? root->defaultSoundName : fileName;
    if (const AudioClipPtr clip = FindSound(name)) {
        PlayClipAt(clip, Vec3(0));
        return;
    }
    DebugMode::Log("[UIManager] " + Resources::DescribeMissing("sound file", name));
}

AudioSource& UIManager::PlayClipAt(const AudioClipPtr& clip, Vec3 position) {
    SceneObject& object = SceneObject::Create("TempAudio - " + clip->Name());
    object.SetPosition(position);
    auto& source = object.Add<AudioSource>();
    // DestroyWhenPlayed reads the clip from the source, so it has to be set although PlayOneShot
    // is handed the clip as well.
    source.SetClip(clip);
    source.PlayOneShot(clip);
    source.StartTask(DestroyWhenPlayed(source));
    return source;
}

void UIManager::LoadAllSounds(const std::string& path) {
    const std::vector<AudioClipPtr> clips = AudioClip::FromResourceFolder(path);
    if (clips.empty()) DebugMode::LogError("[LoadAllSounds] " + path + " is not correct!?");
    // The clip's own name is the key, and FindSound finds it only under exactly that name. An
    // entry already cached under the name is kept.
    for (const AudioClipPtr& clip : clips) Shared<SoundCache>().allSounds.emplace(clip->Name(), clip);
}

void UIManager::EmptySoundCache() {
    Shared<SoundCache>().allSounds.clear();
}

void UIManager::RestoreSoundSwitch() {
    // Without a saved state the switch starts on. A stored value other than 1 turns it off.
    if (soundToggle) soundToggle->SetOn(Preferences::GetInt(soundStateKey, 1) == 1);
}

void UIManager::ToggleSound() {
    if (!soundToggle) return;
    Preferences::SetInt(soundStateKey, soundToggle->IsOn() ? 1 : 0);
    Preferences::Save();
}
