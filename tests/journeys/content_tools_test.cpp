/*
 * Runs the manager's two bulk actions over the catalogue, downloading all content and ranking all
 * songs, and judges them by what they leave behind. The download test points one song at a local
 * server and compares the cached files with the bodies served there. The ranking test reads the
 * tab-separated table that the action writes to the console. Both wait for a visible sign of the
 * work, a toast, a file or a logged line.
 */
#include "base/text.h"
#include "data/www_helper.h"
#include "flow/song_list/stage_view_snap.h"
#include "journeys/journey.h"
#include "support/http_test_server.h"

namespace {

using ContentTools = Journey;

TEST_F(ContentTools, FillTheCacheFromTheMainAddressesAndThenFromTheMirrors) {
    game.LaunchToSongList();
    HttpTestServer server(game);
    // The two bodies differ, so a cached file's content shows which address it came from.
    const Bytes audio{1, 2, 3};
    const Bytes notes{4, 5};
    Track& song = *GameRig::Card(5).track;
    song.urlAudio = server.Serve("/main.mp3", {.body = audio});
    song.urlMidi = server.Url("/missing.mid");
    song.urlAudioList = {{server.Serve("/mirror.mp3", {.body = notes}), server.Serve("/mirror.mid", {.body = notes})}};

    GameRig::Manager().DownLoadAllContent();
    // The missing notes' address in the toast is the sign that the first pass has met the failure.
    game.RunUntil([&] { return GameRig::Toast() == song.urlMidi; });
    EXPECT_FALSE(WWWHelper::IsExit(song.id + ".mid"));

    GameRig::Manager().DownLoadAllContentBackup();
    game.RunUntil([&] { return WWWHelper::IsExit(song.id + ".mid"); });
    EXPECT_EQ(ReadFile(WWWHelper::FileNameToPath(song.id + ".mp3")), audio);
    EXPECT_EQ(ReadFile(WWWHelper::FileNameToPath(song.id + ".mid")), notes);
    // The audio was already cached by the first pass, so the second must not request its mirror.
    EXPECT_EQ(server.RequestCount("/mirror.mp3"), 0);
}

TEST_F(ContentTools, RankEveryPackagedSongByItsPoints) {
    constexpr const char* header = "Index\tLevel\tDeltaTime";
    game.LaunchToSongList();
    GameRig::Manager().AnalysicAllContent();
    game.RunUntil([&] { return game.HasLogged(header); });

    const auto table =
        std::ranges::find_if(game.console, [&](const std::string& line) { return line.starts_with(header); });
    ASSERT_NE(table, game.console.end());
    const std::vector<std::string> rows = Split(*table, '\n');
    std::vector<double> points;
    std::vector<std::string> ranked;
    // Row 0 is the header.
    for (std::size_t row = 1; row < rows.size(); ++row) {
        const std::vector<std::string> fields = Split(rows[row], '\t');
        points.push_back(std::stod(fields.at(4)));
        ranked.push_back(fields.at(8));
    }
    std::vector<std::string> packaged;
    for (const TrackPtr& track : GameRig::Record().tracks) {
        if (!track->id.empty()) packaged.push_back(track->id);
    }
    EXPECT_THAT(ranked, testing::UnorderedElementsAreArray(packaged));
    EXPECT_TRUE(std::ranges::is_sorted(points));
    EXPECT_GT(points.front(), 0);
}

}  // namespace
