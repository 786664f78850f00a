/*
 * Plays through the avatar and theme screens of a running game and checks what opens, what is
 * chosen and what a later launch keeps. The fixture's helpers look cards up by index through the
 * manager, so an index can still be used after a relaunch. A typical test writes stars into the
 * player's record, opens a screen, clicks cards, then reads the card's data, the record or the
 * road of a started run. Stars are written before the screen that shows their effect is opened.
 */
#include "engine/controls/button.h"
#include "engine/controls/text.h"
#include "engine/controls/toggle.h"
#include "flow/popups/popup_game_over.h"
#include "flow/popups/popup_mes_box.h"
#include "flow/selection/character_list_view.h"
#include "flow/selection/map_list_view.h"
#include "gameplay/player/orv_character.h"
#include "journeys/journey.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Sets the total instead of adding to it: 10 stars become ranks 3, 3, 3, 1, and the remaining rows
// with an id are put back to 0. Stars beyond three per row are dropped.
void GiveStars(UserData& record, int stars) {
    for (const StagePtr& row : record.stages) {
        if (row->id.empty()) continue;
        row->rank = std::min(stars, 3);
        stars -= row->rank;
    }
}

class Selection : public Journey {
protected:
    static CharacterListView& Avatars() { return *GameRig::Manager().popupCharacter; }
    static MapListView& Themes() { return *GameRig::Manager().popupMap; }
    // The list holds the random card in front of the avatars, so Avatar(0) is entry 1 and
    // Avatar(-1) is the random card itself. Themes have no such offset.
    static CharacterView& Avatar(int index) { return *Avatars().characterViewList.at(index + 1); }
    static MapView& Theme(int index) { return *Themes().mapViewList.at(index); }
    static std::string AvatarOnTheRoad() { return GameRig::Run().character->Object().name; }

    // Returns only once the animation reports the screen as shown, so that cards are not clicked
    // while it is still coming in.
    void Open(const std::string& button, UIAnimation& screen) {
        game.WaitFor(button).Click();
        game.RunUntil([&] { return screen.state == UIAnimation::State::IsShow; });
    }
    void OpenAvatars() { Open("AvatarsButton", *Avatars().anim); }
    void OpenThemes() { Open("ThemesButton", *Themes().anim); }
    void Click(const Component& card) { game.WaitFor(card.Object().name).Click(); }
    // Returns after the same stretch of time whether or not the video paid, so callers must check
    // the toast or the card's data themselves.
    void WatchVideo() {
        game.WaitFor("AvatarVideoButton").Click();
        game.Run(2.5);
    }
    bool RoadHasTheme(int index) const {
        // Looks for the theme's id within the name of the first tile, so it needs a road that is
        // already built.
        return GameRig::Road().allMaps.at(0)->Object().name.find(Theme(index).data.id) != std::string::npos;
    }
};

TEST_F(Selection, StarsOpenAvatarsAndTheChoiceIsPlayedAndKept) {
    game.LaunchToSongList();
    GiveStars(GameRig::Record(), 9);
    OpenAvatars();
    const int prices[] = {0, 1, 3, 6, 9, 12, 17, 21};
    for (int index = 0; index < std::ssize(prices); ++index) {
        EXPECT_EQ(Avatar(index).data->unlockFree, prices[index]);
        // With 9 stars the avatars priced 0, 1, 3, 6 and 9 are open, a price met exactly included;
        // the next one costs 12 and shows 9/12.
        EXPECT_EQ(Avatar(index).data->isUnlocked, index <= 4);
    }
    EXPECT_THAT(Avatar(5).description->text, StartsWith("9/12"));

    Click(Avatar(4));
    // A locked card can be looked at but not chosen: the play button goes away and the record
    // stays at 4. Avatar 4 has to be clicked again to bring the button back.
    Click(Avatar(5));
    EXPECT_FALSE(game.IsVisible("AvatarPlayButton"));
    EXPECT_EQ(GameRig::Record().currentChar, 4);
    Click(Avatar(4));
    game.WaitFor("AvatarPlayButton").Click();
    game.WaitForRun();
    EXPECT_EQ(AvatarOnTheRoad(), Avatar(4).player.Name());

    game.Relaunch();
    game.OpenSong(0);
    EXPECT_EQ(AvatarOnTheRoad(), Avatar(4).player.Name());
}

TEST_F(Selection, OnlyVideosWatchedToTheEndOpenAnAvatar) {
    game.LaunchToSongList();
    OpenAvatars();
    Click(Avatar(7));
    const int videos = Avatar(7).data->costUnlock;
    // With a price of one video the loop below would not run, and "1 left" would be expected
    // before anything was watched.
    ASSERT_GT(videos, 1);

    game.network = Reachability::NotReachable;
    WatchVideo();
    EXPECT_EQ(GameRig::Toast(), "Please connect to the internet");
    game.network = Reachability::ReachableViaLocalAreaNetwork;
    game.services.ads.outcome = ScriptedAds::Outcome::ClosedEarly;
    WatchVideo();
    EXPECT_THAT(GameRig::Toast(), HasSubstr("No reward"));
    // Neither the attempt without a connection nor the video closed early may count towards the
    // price.
    EXPECT_EQ(Avatar(7).data->unlockCost, 0);

    game.services.ads.outcome = ScriptedAds::Outcome::Watched;
    // Stops one video short: for a price of 3 it watches two. The space in " 1 left" keeps a text
    // such as "11 left" from matching.
    for (int watched = 1; watched < videos; ++watched) WatchVideo();
    EXPECT_THAT(Avatars().infoVideo->text, HasSubstr(" 1 left"));
    EXPECT_FALSE(Avatar(7).data->isUnlocked);
    WatchVideo();
    EXPECT_TRUE(game.IsVisible("AvatarPlayButton"));

    // The play button is not clicked before the kill, so the last video must itself have made
    // avatar 7 the stored choice.
    game.Kill();
    game.LaunchToSongList();
    game.OpenSong(0);
    EXPECT_EQ(AvatarOnTheRoad(), Avatar(7).player.Name());
}

TEST_F(Selection, TheRandomCardDrawsFromTheOpenAvatarsOnly) {
    game.LaunchToSongList();
    Avatar(3).data->isUnlocked = true;
    OpenAvatars();
    Click(Avatar(-1));
    std::set<int> drawn;
    // Comparing the whole set checks both sides: no locked avatar is drawn, and neither open one
    // is left out. If both are equally likely, 50 draws miss one of them with a chance of 2 in
    // 2^50.
    for (int draw = 0; draw < 50; ++draw) drawn.insert(CharacterListView::CharaterIndex());
    EXPECT_EQ(drawn, (std::set{0, 3}));
}

TEST_F(Selection, AnAvatarChosenElsewhereShowsAsChosen) {
    game.LaunchToSongList();
    GiveStars(GameRig::Record(), 10);
    // With 10 stars held, 2 more would reach avatar 5 at 12, while none more leave avatar 4 at 9
    // as the dearest within reach. The pointers are compared, so the result must be the list's own
    // view.
    EXPECT_EQ(CharacterListView::CheckNewUnlock(2), &Avatar(5));
    EXPECT_EQ(CharacterListView::CheckNewUnlock(0), &Avatar(4));
    EXPECT_TRUE(Avatars().notice->IsActive());

    // Written straight into the record without a click, so the toggles can only be right if
    // opening the screen reads the choice from there.
    GameRig::Record().currentChar = 4;
    OpenAvatars();
    EXPECT_TRUE(Avatar(4).characterToggle->IsOn());
    EXPECT_FALSE(Avatar(0).characterToggle->IsOn());
    EXPECT_FALSE(Avatars().notice->IsActive());
}

TEST_F(Selection, StarsOpenThemesAndTheChoiceIsPlayedAndKept) {
    game.LaunchToSongList();
    GiveStars(GameRig::Record(), Theme(1).data.valueToUnlock);
    OpenThemes();
    Click(Theme(1));
    // Theme 2 is only looked at. Unlike on the avatar screen, the play button can still be clicked
    // here, and the run takes theme 1.
    Click(Theme(2));
    EXPECT_THAT(Themes().cost->text, HasSubstr("to unlock it"));
    game.WaitFor("ThemePlayButton").Click();
    game.WaitForRun();
    EXPECT_TRUE(RoadHasTheme(1));

    game.Relaunch();
    game.OpenSong(0);
    EXPECT_TRUE(RoadHasTheme(1));
}

TEST_F(Selection, BadgesAnnounceWhatARunHasEarnedUntilThePlayerLooks) {
    game.LaunchToSongList();
    EXPECT_FALSE(Avatars().notice->IsActive() || Themes().notice->IsActive());
    // The second round writes the same total, so it earns nothing new; the badges must simply stay
    // on, as neither screen has been opened.
    for (int run = 0; run < 2; ++run) {
        game.OpenSong(0);
        GiveStars(GameRig::Record(), Theme(1).data.valueToUnlock);
        game.WaitFor("LeaveButton").Click();
        game.WaitForSongList();
        EXPECT_TRUE(Avatars().notice->IsActive() && Themes().notice->IsActive());
    }
    OpenThemes();
    EXPECT_FALSE(Themes().notice->IsActive());
    game.Relaunch();
    EXPECT_FALSE(Themes().notice->IsActive());
}

TEST_F(Selection, ASuggestionSelectsALockedAvatarWhileThereAreThree) {
    game.LaunchToSongList();
    GiveStars(GameRig::Record(), 21);
    OpenAvatars();
    game.WaitFor("SuggestAvatarButton").Click();
    // 21 stars pay for all eight avatars priced in the first test, so a suggestion must cost more
    // than that. It is only shown, and the chosen avatar stays 0.
    EXPECT_GT(GameRig::Manager().curCharView->data->unlockFree, 21);
    EXPECT_EQ(GameRig::Record().currentChar, 0);

    // The price is read once, before the first video, so the count does not depend on what the
    // card shows later. Opening this one avatar is enough to take the button away.
    for (int left = GameRig::Manager().curCharView->data->costUnlock; left > 0; --left) WatchVideo();
    EXPECT_FALSE(game.IsVisible("SuggestAvatarButton"));
}

TEST_F(Selection, StoredChoicesOutOfRangeFallBackToOpenOnes) {
    // Stored before the launch, so that the bad indices arrive the way saved progress does.
    game.StoreProgress([](UserData& record) { record.currentChar = record.currentMap = 99; });
    game.LaunchToSongList();
    game.OpenSong(0);
    EXPECT_EQ(AvatarOnTheRoad(), Avatar(0).player.Name());
    EXPECT_TRUE(RoadHasTheme(0));
}

TEST_F(Selection, ADataResetLocksEverythingAgain) {
    game.LaunchToSongList();
    GiveStars(GameRig::Record(), 48);
    OpenAvatars();
    // Avatar 3 and theme 1 are picked first because the views expected at the end are those of
    // index 0; without a change, those checks would hold from the start.
    Click(Avatar(3));
    game.WaitForStillness();
    game.Press(Key::Escape);
    game.WaitForSongList();
    OpenThemes();
    Click(Theme(1));
    game.WaitFor("ThemeBackButton").Click();
    game.WaitForSongList();

    GameRig::Manager().ResetGameData(true);
    game.WaitFor(GameRig::Manager().popupMesBox->okButton->Object().name).Click();
    // Zero stars alone is not enough to wait for: the record's chars must be filled again too
    // before the cards are read.
    game.RunUntil([] { return GameState::TotalStars() == 0 && !GameRig::Record().chars.empty(); });
    EXPECT_FALSE(Avatar(3).data->isUnlocked);
    EXPECT_FALSE(Theme(1).data.isUnlocked);
    EXPECT_EQ(GameRig::Manager().curCharView, &Avatar(0));
    EXPECT_EQ(GameRig::Manager().curMapView, &Theme(0));
}

}  // namespace
