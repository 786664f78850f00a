// What goes wrong in the hands of a hasty or careless player; the random player found each of these first.
#include "engine/screen.h"
#include "flow/editor/catalogue_edits.h"
#include "journeys/journey.h"
#include "music/music_manager.h"

namespace {

class Mishaps : public Journey {
protected:
    // Presses a point of the screen rather than a named control, so whatever lies there at that
    // moment receives it, or nothing does. This is how a test hits a button that is already
    // leaving.
    void ClickAt(Vec2 point) {
        game.PointerDown(point);
        game.PointerUp(point);
        game.Step();
    }
};

TEST_F(Mishaps, AMenuOnItsWayOutOpensNothingOverTheRun) {
    game.Launch();
    game.StartRun().PlayUntil(3);
    game.WaitFor("PauseButton").Click();
    game.Run(1);
    // The place is noted while the menu is open, because the button is on its way out once the run
    // resumes.
    const Vec2 settings = game.WaitFor("SettingsButton").Center();
    game.WaitFor("ResumeButton").Click();
    ClickAt(settings);
    game.Run(1);
    EXPECT_FALSE(game.IsVisible("Settings"));
}

TEST_F(Mishaps, APressBesideThePictureStartsARunOnlyWhenNothingCoversIt) {
    const Vec2 margin{Screen::canvasWidth, 0};
    game.Launch();
    Screen::Resize(1920, 1080);
    game.Manager().popupSettings->Show();
    game.Run(1);
    ClickAt(margin);
    game.Run(1);
    EXPECT_FALSE(game.Run().isStart);

    // The same press must now start the run. This shows that the settings held it back before, and
    // not that the point was out of reach.
    game.WaitFor("SettingsBackButton").Click();
    game.Run(1);
    ClickAt(margin);
    game.Run(1);
    EXPECT_TRUE(game.Run().isStart);
}

TEST_F(Mishaps, TheEditorDoesNotOpenOverTheNextSong) {
    game.Launch();
    game.Play();
    const ControlHandle next = game.WaitFor("SuggestionButton");
    game.Run(1);
    // Both the next song's button and this place are taken beforehand, so that the two presses can
    // follow each other closely.
    const Vec2 addSong = game.WaitFor("AddSongButton").Center();
    next.Click();
    ClickAt(addSong);
    game.WaitForRun();
    EXPECT_FALSE(game.IsVisible("TrackEditor"));
}

TEST_F(Mishaps, ASongThatCameIntoFocusBehindAnotherScreenIsPreviewedAfterIt) {
    game.LaunchToSongList();
    const int last = CountSongs(game.Record()) - 1;
    game.FocusSong(last);
    game.Run(2);
    // To the card below the last song, which has the menu's music, and back.
    for (const auto& [notches, music] :
         {std::pair<int, std::string>{-1, "audioClipDefault"}, {1, game.Song(last).id}}) {
        // The themes open right after the wheel, so the new card comes into focus behind them. A
        // wait in between would let its preview begin on the list.
        game.WaitFor("SongButton").Wheel(notches);
        game.WaitFor("ThemesButton").Click();
        game.Run(2);
        game.WaitFor("ThemeBackButton").Click();
        game.Run(3);
        EXPECT_EQ(MusicManager::Clip()->Name(), music);
    }
}

}  // namespace
