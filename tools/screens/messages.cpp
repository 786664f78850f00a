// The song list, and every kind of message box and toast over it.
#include "engine/controls/button.h"
#include "flow/song_list/stage_list_view.h"
#include "tour.h"

void VisitMessages(Tour& game) {
    game.LaunchAsReturningPlayer();
    game.Shoot("song_list");

    game.ClickSong(3);
    game.Shoot("locked_song");
    game.PressBack();
    game.ClickSong(5);
    game.Shoot("video_song");
    game.PressBack();

    // Going by the last row's own index and button, this still finds the end when the list grows.
    const StageViewSnap& last = *StageListView::instance()->listView.back();
    StageListView::ScrollTo(last.index);
    game.WaitForSongList();
    game.Shoot("song_list_end");
    ControlHandle(game, last.button->Object()).Click();
    game.Shoot("coming_soon");
    game.PressBack();

    // The press before this one closes the message, and this one, over the bare list, brings up
    // the question about quitting.
    game.PressBack();
    game.Shoot("quit");
    game.Click("MessageBox/CancelButton");

    // Called directly, so that nothing has to fail for the toast.
    GameUIManager::ShowError(FileStatus::Fail);
    game.Shoot("error_toast");
}
