// The components that show nothing, set up from the packaged settings.
#pragma once

class AdsManager;
class DebugMode;
class GameHelper;
class LifeCountdownHelper;
class MidiCreator;
class MusicManager;
class VibrationManager;

// Those that have controls on some screen.
struct GameServices {
    DebugMode& debug;
    MidiCreator& midiCreator;
    MusicManager& music;
    AdsManager& ads;
    GameHelper& game;
    VibrationManager& vibration;
    LifeCountdownHelper& lives;
};

// Before any label is built, so that each finds its language loaded.
GameServices AddGameServices();
