// A song of the player's own, from the empty editor to its card in the list.
#include "flow/editor/ui_stage_edit.h"
#include "songs/midi_creator.h"
#include "support/song_files.h"
#include "support/tones.h"
#include "tour.h"

namespace {

// The file is written before the button is clicked, and the pick follows the click, since it
// answers the picker which that opens.
void PickSong(Tour& game, const std::string& name, int notes) {
    const std::filesystem::path file = game.dataFolder.Path() / name;
    ReplaceFile(file, EncodeMp3(MakePluckedSong(EvenTimes(1, 0.5, notes))));
    game.Click("BrowseMp3Button");
    game.services.picker.Pick(file);
    game.Step(2);
}

}  // namespace

void VisitTrackEditor(Tour& game) {
    game.LaunchAsReturningPlayer();
    game.Click("AddSongButton");
    game.Shoot("editor_empty");

    // Eight notes are far from the more than 50 that a song needs, so the creation fails; the 80
    // of the next song are enough.
    PickSong(game, "Jingle.mp3", 8);
    game.Click("CreateNotesButton");
    game.Shoot("editor_failed");
    game.WaitForToastToGo();

    PickSong(game, "Paper Boats - Mira.mp3", 80);
    game.Shoot("editor_picked");
    game.Click("CreateNotesButton");
    game.RunUntil([] { return !UIStageEdit::instance()->IsCreatingNotes(); });
    // This comes 0.3 seconds after the creation ends, sooner than the 0.8 that Shoot lets pass
    // before editor_ready.
    game.Run(0.3);
    game.ShootNow("editor_creating");
    game.Shoot("editor_ready");
    game.Click("SaveSongButton");
    game.Run(2);
    game.Shoot("own_song");

    game.WaitForToastToGo();
    game.Click("EditSongButton");
    game.Click("DeleteSongButton");
    game.Shoot("editor_delete");
    // Cancelling keeps the song and leaves the editor open for the last picture.
    game.Click("MessageBox/CancelButton");
    MidiCreator::instance()->DebugModeChanged(true);
    game.Shoot("editor_tuning");
}
