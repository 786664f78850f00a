// The back key at every frame of a screen's way in and out: it waits, and never asks to quit over the screen.
#include "base/text.h"
#include "engine/controls/text.h"
#include "flow/editor/ui_stage_edit.h"
#include "flow/gift/gift_helper.h"
#include "flow/popups/popup_game_over.h"
#include "flow/popups/popup_mes_box.h"
#include "flow/selection/character_list_view.h"
#include "flow/selection/map_list_view.h"
#include "journeys/journey.h"
#include "ui/localization/localization_helper.h"
#include "ui/root/ui_manager.h"

namespace {

using State = UIAnimation::State;

constexpr int framesInHalfASecond = 30;
constexpr int longestWayOut = 90;

// A moment of motion that a screen or popup goes through, and what brings it about from the song list at rest.
struct Moment {
    const char* name;
    std::function<void(GameRig&)> begin;
    // Whether that screen or popup is still on its way.
    std::function<bool()> isMoving;
    // A way in lasts while the screen stays; a way out ends on the song list.
    bool isWayOut = false;
};

void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

GameUIManager& Manager() {
    return GameRig::Manager();
}

bool IsUp(const UIAnimation& panel) {
    return panel.state == State::IsShow;
}

template <class Panel>
std::function<bool()> Moving(Panel panel) {
    return [panel] { return panel()->state == State::IsAnimation; };
}

bool IsGiftMoving() {
    return GiftHelper::PopupState() == State::IsAnimation;
}

void Open(GameRig& game, const char* button) {
    game.WaitFor(button).Click();
}

void OpenAndLeave(GameRig& game, const char* button, const UIAnimation& screen) {
    Open(game, button);
    game.RunUntil([&screen] { return IsUp(screen); });
    game.WaitForStillness();
    game.Press(Key::Escape);
}

int FirstLockedSong() {
    for (int song = 0;; ++song) {
        if (GameRig::Song(song).unlock == 0) return song;
    }
}

void OpenUnlockBox(GameRig& game) {
    game.ClickSong(FirstLockedSong());
}

void OpenGift(GameRig& game) {
    Open(game, "GiftButton");
    game.RunUntil([] { return GiftHelper::PopupState() == State::IsShow; });
}

void ClaimGift(GameRig& game) {
    GiftHelper::GiftData() = GiftData(GiftData::dailyId, GiftData::GiftType::LiveInfinite, 15, 1);
    OpenGift(game);
    game.WaitFor("GiftClaimButton").Click();
}

void FallOnTheFirstTurn(GameRig& game) {
    GameRig::Record().currentLife = 5;
    game.OpenSong(0);
    game.StartRun({.stopsAtPercent = 0});
    game.RunUntil([] { return Manager().popupGameOver->anim->state == State::IsAnimation; });
}

void ShowResultAndLeave(GameRig& game) {
    FallOnTheFirstTurn(game);
    game.WaitFor("BackButton");
    game.WaitForStillness();
    game.Press(Key::Escape);
}

const std::vector<Moment>& Moments() {
    const auto avatars = Moving([] { return Manager().popupCharacter->anim; });
    const auto themes = Moving([] { return Manager().popupMap->anim; });
    const auto settings = Moving([] { return Manager().popupSettings; });
    const auto editor = Moving([] { return UIStageEdit::instance()->anim; });
    const auto box = Moving([] { return Manager().popupMesBox->anim; });
    const auto result = Moving([] { return Manager().popupGameOver->anim; });
    static const std::vector<Moment> moments{
        {"AvatarsIn", [](GameRig& game) { Open(game, "AvatarsButton"); }, avatars},
        {"AvatarsOut", [](GameRig& game) { OpenAndLeave(game, "AvatarsButton", *Manager().popupCharacter->anim); },
         avatars, true},
        {"ThemesIn", [](GameRig& game) { Open(game, "ThemesButton"); }, themes},
        {"ThemesOut", [](GameRig& game) { OpenAndLeave(game, "ThemesButton", *Manager().popupMap->anim); }, themes,
         true},
        {"SettingsIn", [](GameRig& game) { Open(game, "SettingsButton"); }, settings},
        {"SettingsOut", [](GameRig& game) { OpenAndLeave(game, "SettingsButton", *Manager().popupSettings); }, settings,
         true},
        {"EditorIn", [](GameRig& game) { Open(game, "AddSongButton"); }, editor},
        {"EditorOut",
         [](GameRig& game) {
             Open(game, "AddSongButton");
             game.WaitFor("TrackEditor");
             game.WaitForStillness();
             game.Press(Key::Escape);
         },
         editor, true},
        {"GiftIn", [](GameRig& game) { Open(game, "GiftButton"); }, IsGiftMoving},
        {"GiftOut",
         [](GameRig& game) {
             OpenGift(game);
             game.Press(Key::Escape);
         },
         IsGiftMoving, true},
        {"GiftClaim", ClaimGift, IsGiftMoving, true},
        {"UnlockBoxIn", OpenUnlockBox, box},
        {"UnlockBoxOut",
         [](GameRig& game) {
             OpenUnlockBox(game);
             game.WaitFor("WatchVideoButton");
             game.WaitForStillness();
             game.Press(Key::Escape);
         },
         box, true},
        {"ResultIn", FallOnTheFirstTurn, result},
        {"ResultOut", ShowResultAndLeave, result, true},
    };
    return moments;
}

class BackKey : public Journey, public testing::WithParamInterface<Moment> {
protected:
    void SetUp() override {
        // The gift is due, and there are stars enough for the themes.
        game.SetDate({2026, 3, 14, 20, 30});
        game.StoreProgress([](UserData& record) { record.stages[1]->rank = 3; });
        game.LaunchToSongList();
        ReturnToList();
    }

    // With `asking`, the quit question may be on its way in.
    bool IsListAtRest(bool asking = false) const {
        const GameUIManager& manager = Manager();
        const auto isAside = [&](const Ref<UIAnimation>& popup) {
            return popup->state == State::IsHide || (asking && popup.Get() == manager.popupMesBox->anim.Get());
        };
        return IsUp(*manager.stagesCanvas) && !manager.gameContent->IsActive() && IsUp(*manager.menuTop) &&
               IsUp(*manager.menuBottom) && GiftHelper::PopupState() == State::IsHide &&
               std::ranges::all_of(UIManager::listPopup().Panels(), isAside);
    }

    static bool AsksToQuit() {
        const PopupMesBox& box = *Manager().popupMesBox;
        return box.anim->state != State::IsHide &&
               box.title->text.find(ToUpper(LocalizationHelper::Key("ExitGame"))) != std::string::npos;
    }

    // Whatever the press has done, the way back is the player's: the back key, once all is still.
    void ReturnToList() {
        for (int tries = 0; !IsListAtRest(); ++tries) {
            if (tries == 20) throw std::runtime_error("The song list does not come back");
            game.WaitForStillness();
            game.Run(0.5);
            if (!IsListAtRest()) game.Press(Key::Escape);
        }
    }

    int Refusals() const {
        return static_cast<int>(std::ranges::count_if(
            game.console, [](const std::string& line) { return line.starts_with("GoBack: Please wait"); }));
    }

    // Whether the frame that saw the press asked to quit over something else than the song list at rest. The key is
    // read after the frame's tweens, so the last of a way out may have ended in that very frame.
    bool PressAsksOverAScreen() {
        game.Press(Key::Escape);
        game.Step();
        return AsksToQuit() && !IsListAtRest(true);
    }
};

INSTANTIATE_TEST_SUITE_P(, BackKey, testing::ValuesIn(Moments()),
                         [](const auto& moment) { return std::string(moment.param.name); });

TEST_P(BackKey, WaitsAndNeverAsksToQuitOverAScreenOnItsWay) {
    const Moment& moment = GetParam();
    std::vector<int> asked;
    // Frames at which the screen was moving and the press was taken all the same. The key is read after the tweens,
    // so the last frame of the motion may rightly take it.
    std::vector<int> taken;
    int lastMoving = -1;
    const int lastFrame = moment.isWayOut ? longestWayOut : framesInHalfASecond;
    for (int frame = moment.isWayOut ? 1 : 0; frame <= lastFrame; ++frame) {
        moment.begin(game);
        game.Step(frame);
        // On the list at rest, the question is the right answer.
        if (moment.isWayOut && IsListAtRest()) break;
        const bool isMoving = moment.isMoving();
        const int refusals = Refusals();
        if (PressAsksOverAScreen()) asked.push_back(frame);
        if (isMoving) lastMoving = frame;
        if (isMoving && Refusals() == refusals) taken.push_back(frame);
        ReturnToList();
    }
    EXPECT_GT(lastMoving, 0) << "the press never met " << moment.name << " on its way";
    EXPECT_THAT(asked, testing::IsEmpty()) << "frames after " << moment.name << " at which the press asked to quit";
    EXPECT_THAT(taken, testing::Each(lastMoving)) << "frames after " << moment.name << " at which the press was taken";
}

}  // namespace
