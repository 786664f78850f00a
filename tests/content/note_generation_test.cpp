/*
 * Follows a song from encrypted bytes through MIDI events to the notes of a game. Notes arrive
 * through a callback, in the order in which they end, with times taken from the first tempo.
 * Certain keys select the difficulty, and others change the notes that sound at about the same
 * moment. An empty file goes to the error callback, while damaged content throws.
 */
#include "content/note_generation.h"

#include <cmath>

#include <gmock/gmock.h>

#include "support/song_files.h"

namespace {

using namespace Velmora::Content;
using namespace Velmora::Data;
using enum NoteDataType;
using testing::ElementsAre;
using testing::Pair;

// The letter beyond ASCII makes the derived key depend on how the text is turned into bytes.
GlobalKey TestKey() {
    return {"pässword", Hex("01 02 03 04 05 06 07 08")};
}

// Copies the notes out of the callback. The list stays empty if that callback is not called, and
// exceptions reach the caller.
NoteList Generate(const Bytes& midi, Difficulty difficulty) {
    NoteList notes;
    ContentNoteGenerator::GenerateNotes(midi, difficulty, {}, [&](const NoteList& made) { notes = made; }, {});
    return notes;
}

// Of a file with a single track.
std::vector<std::pair<int, NoteDataType>> KeysAndTypes(const std::vector<TestNote>& written,
                                                       Difficulty difficulty = Difficulty::Easy) {
    std::vector<std::pair<int, NoteDataType>> found;
    for (const NoteData& note : Generate(MakeMidiFile({MakeNoteTrack(written)}), difficulty)) {
        found.emplace_back(note.nodeID, note.type);
    }
    return found;
}

TEST(CryptoHelper, DecryptsWhatOtherToolsEncryptedAndOnlyWithTheirKey) {
    // Made with Python's hashlib and the openssl command.
    const Bytes sealed =
        Hex("CA 55 CE 11 8A 95 9A FB 4E AB FB 4F CB 22 58 55 7A 40 05 5A D4 E2 DA 9F EF 42 58 FA BB B6 63 58");
    // The 22 bytes of text were padded to 32 by the encryption, and the padding must be gone
    // again.
    EXPECT_EQ(AsText(CryptoHelper::DeCryptContentFile(sealed, TestKey())), "MThd and a little more");
    EXPECT_THROW(CryptoHelper::DeCryptContentFile(sealed, {"other", TestKey().salt}), std::runtime_error);
    // 31 bytes are not a whole number of blocks.
    EXPECT_THROW(CryptoHelper::DeCryptContentFile(ByteView(sealed).first(31), TestKey()), std::runtime_error);
}

TEST(NoteGeneration, TimesNotesByTheFirstTempoAndListsThemAsTheyEnd) {
    // 0F 42 40 is 1,000,000 microseconds for a quarter note, here 480 ticks. So key 61 at tick 480
    // appears at 1 second and key 62 at tick 600 at 1.25. The faster tempo at tick 16 changes
    // nothing.
    const Bytes midi = MakeMidiFile({Hex("00 FF 51 03 0F 42 40  10 FF 51 03 07 A1 20"), MakeNoteTrack({{480, 61, 240}}),
                                     MakeNoteTrack({{600, 62, 86}})});
    NoteList notes;
    NoteGeneration::LoadFileContent(EncryptContentFile(midi, TestKey()), TestKey(), Difficulty::SuperEasy,
                                    [&](const NoteList& made) { notes = made; }, {});
    using testing::FieldsAre;
    using testing::FloatEq;
    // Key 62 ends at tick 686 and key 61 at 720, so the later start is listed first. A length of
    // 86 ticks gives a Single with no duration, while 240 gives a Multi of half a second.
    EXPECT_THAT(notes, ElementsAre(FieldsAre(FloatEq(1.25f), 62, 0, 2, 0, Single, false, false),
                                   FieldsAre(FloatEq(1), 61, FloatEq(0.5f), 1, 1, Multi, false, false)));
}

TEST(NoteGeneration, TakesTheKeysOfOneDifficulty) {
    // Key 36 belongs to Easy although it is lower than the 60 of SuperEasy, and 101 turns up in
    // none of these lists.
    const std::vector<TestNote> song = {{0, 60}, {100, 72}, {200, 36}, {300, 85}, {400, 98}, {500, 101}, {600, 120}};
    EXPECT_THAT(KeysAndTypes(song, Difficulty::SuperEasy), ElementsAre(Pair(60, Single)));
    EXPECT_THAT(KeysAndTypes(song, Difficulty::Easy), ElementsAre(Pair(72, Single), Pair(36, Single)));
    EXPECT_THAT(KeysAndTypes(song, Difficulty::Normal), ElementsAre(Pair(85, Single)));
    EXPECT_THAT(KeysAndTypes(song, Difficulty::Advanced), ElementsAre(Pair(98, Single)));
    EXPECT_THAT(KeysAndTypes(song, Difficulty::SuperHard), ElementsAre(Pair(120, Single)));
}

TEST(NoteGeneration, ASlashMarksTheShortOuterNotesOfItsMoment) {
    // Key 75 marks others and gives no note itself. Five ticks late it still belongs to the moment
    // at 960.
    EXPECT_THAT(KeysAndTypes({{960, 72}, {960, 74}, {965, 75}}), ElementsAre(Pair(72, Slash), Pair(74, Slash)));
    // With 87 ticks key 74 is already a Multi, and key 73 beside it stays Single.
    EXPECT_THAT(KeysAndTypes({{960, 73}, {960, 74, 87}, {960, 75, 99}}),
                ElementsAre(Pair(73, Single), Pair(74, Multi)));
    // Fifteen ticks late the mark no longer reaches key 72, and still gives no note.
    EXPECT_THAT(KeysAndTypes({{960, 72}, {975, 75}}), ElementsAre(Pair(72, Single)));
}

TEST(NoteGeneration, AShakeReplacesTheNotesOfItsMomentExceptTheSongsFirst) {
    EXPECT_THAT(KeysAndTypes({{0, 72}, {960, 73}, {960, 74}, {960, 76}}),
                ElementsAre(Pair(72, Single), Pair(76, Shake)));
    // The shake falls on the song's first moment here, so key 73 survives as the first note while
    // key 74 is dropped.
    EXPECT_THAT(KeysAndTypes({{960, 73}, {960, 74}, {960, 76}}), ElementsAre(Pair(73, Single), Pair(76, Shake)));
}

TEST(NoteGeneration, ReportsAnEmptyFileAndThrowsForANoteThatNeverBegan) {
    std::string error;
    NoteGeneration::LoadFileContent({}, TestKey(), Difficulty::Easy, {},
                                    [&](const std::string& text) { error = text; });
    EXPECT_EQ(error, "MIDI file is empty");
    // 48 is key 72, which Easy uses, and it is released without having been pressed.
    EXPECT_THROW(Generate(MakeMidiFile({Hex("00 80 48 00")}), Difficulty::Easy), std::runtime_error);
    EXPECT_TRUE(Generate(MakeMidiFile({}), Difficulty::Easy).empty());
}

TEST(NoteGeneration, DamagedFilesFailCleanlyOrGiveRealTimes) {
    // The tempo, name, system message, program, slash and shake give the damage different readers
    // to hit. A tempo or division that became 0 could otherwise lead to infinite times.
    const Bytes midi = MakeMidiFile({Hex("00 FF 51 03 07 A1 20  00 FF 03 01 61  00 F0 01 F7  00 C0 01  00 FF 2F 00"),
                                     MakeNoteTrack({{0, 72}, {960, 73, 200}, {960, 74}, {960, 75}, {1920, 76}})});
    int refused = 0;
    ForEachDamagedCopy(midi, 5000, [&](const Bytes& damaged) {
        try {
            for (const NoteData& note : Generate(damaged, Difficulty::Easy)) {
                EXPECT_TRUE(std::isfinite(note.timeAppear));
            }
        } catch (const std::runtime_error&) {
            ++refused;
        }
    });
    // Shows that some of the damage did reach the parser's checks.
    EXPECT_GT(refused, 0);
}

}  // namespace
