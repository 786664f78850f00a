/*
 * Checks what can be guessed about a song from its path alone.
 */
#include "songs/file_utils.h"

#include <gtest/gtest.h>

namespace {

TEST(FileUtils, GuessesTitleArtistAndIdFromAPath) {
    const FileUtils::SongData songs[] = {
        {"My Song", "Band", "mp3", "/sdcard/Download/My Song - Band.mp3", "My Song   Band", "MySongBand"},
        {"blue", "trio", "mp3", "/sdcard/Music/blue_sky_walk-trio.mp3", "blue sky walk trio", "blueskywalktrio"},
        {"rain", "", "mp3", "rain.live.mp3 ", "rain", "rain"},
        {.filePath = "/my.music/rain"},
    };
    // In the last row the dot belongs to a folder, so it yields no extension and every other guess
    // stays empty.
    for (const auto& song : songs) EXPECT_EQ(FileUtils::Convert(song.filePath), song) << song.filePath;
    EXPECT_FALSE(FileUtils::Convert(" \t"));
}

}  // namespace
