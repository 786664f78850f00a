// Someone who does anything at any moment, in a world that fails in every way, while a GameWatch looks on.
#pragma once

#include <deque>
#include <random>

#include "support/game/game_watch.h"
#include "support/http_test_server.h"

class RandomPlayer : public Tracked {
public:
    // The same seed gives the same play, except for the frame in which a download arrives.
    RandomPlayer(GameRig& game, std::uint32_t seed);

    // Launches the game and plays for that many simulated seconds. Returns the first fault with the seed and the last
    // actions, or the empty text.
    std::string Play(double seconds);

    // How often each control has been clicked, and "N stars" for each result, so that a test can tell how far it got.
    std::map<std::string, int> seen;

private:
    void Act();
    void Dawdle();

    // The hands.
    void ClickAControl();
    void ClickInHaste();
    void ClickAnywhere();
    void Flail();
    void Drag();
    void Wheel();
    void PressAKey();
    void TypeSomething();
    void PlayWell();
    void RunAnErrand();
    void ReturnToSongList();
    bool TryToClick(std::string_view name);
    std::optional<ControlHandle> AnyControl();

    // The world.
    void Launch();
    void QuitOrKill();
    void LeaveTheApp();
    void Resize();
    void ChangeFrameRate();
    void SwitchNetwork();
    void ChangeAdverts();
    void JumpInTime();
    void AnswerPicker(bool withAGoodSong);
    void SitThroughAdvert();
    std::string AnyAddress();

    void Note(const std::string& action);
    int Below(std::size_t limit) { return static_cast<int>(generator() % limit); }
    float Between(float least, float most) { return std::uniform_real_distribution(least, most)(generator); }
    bool OneIn(int count) { return Below(count) == 0; }
    Vec2 AnyPoint() { return {Between(-300, 300), Between(-620, 620)}; }
    template <class T>
    T OneOf(const std::vector<T>& choices) {
        return choices[Below(choices.size())];
    }

    GameRig& game;
    const std::uint32_t seed;
    std::mt19937 generator;
    GameWatch watch{game};
    HttpTestServer server{game};
    std::deque<std::string> lastActions;
    int picks = 0;
};
