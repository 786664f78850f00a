/*
 * Checks the writer by a round trip through the reader and against literal bytes. WriteSMF reports
 * its outcome through a callback, once: true on success, and false when it also throws. The stream
 * helpers are tested by writing values one after another into a single buffer and reading them
 * back in sequence, so each read depends on the one before it having consumed the right number of
 * bytes.
 */
#include "smf/midi_file_writer.h"

#include <gmock/gmock.h>

#include "smf/channel_events.h"
#include "smf/every_message.h"
#include "smf/midi_file_reader.h"
#include "smf/stream_extensions.h"
#include "support/song_files.h"

namespace {

using namespace Smf;
using namespace Smf::StreamExtensions;
using testing::ElementsAre;

// FF FF FF 7F in the second track is the longest gap that four bytes can hold, 268435455 ticks.
TEST(MidiFileWriter, WritesBackTheBytesThatWereRead) {
    // A status is written again in each track and after each meta message, and only then.
    const Bytes original = MakeMidiFile(
        {Hex(everyMessage), Hex("00 90 3C 40  FF FF FF 7F 3E 40"), Hex("00 90 3C 40  00 FF 06 00  00 90 3C 40")}, 96);
    Bytes written;
    std::vector<bool> reports;
    MidiFileWriter::WriteSMF(MidiFileReader::FromBytes(original).value(), written,
                             [&](bool done) { reports.push_back(done); });
    EXPECT_EQ(written, original);
    EXPECT_THAT(reports, ElementsAre(true));
}

TEST(MidiFileWriter, WritesOneQuestionMarkForEachCharacterOutsideAscii) {
    Bytes written;
    // The first two letters take 2 and 3 bytes in UTF-8, yet the length written is 3, one for each
    // character.
    MidiFileWriter(written).WriteMessage(Events::Lyric(0, "é歌a"));
    EXPECT_EQ(written, Hex("00 FF 05 03 3F 3F 61"));
}

TEST(MidiFileWriter, ReportsAGapThatNoFileCanHoldAndThrows) {
    std::vector<MidiTrack> tracks(1);
    // 1 << 28 is 268435456, one more than four groups of seven bits can express.
    tracks[0].messages.push_back(std::make_unique<Events::NoteOnEvent>(1 << 28, 0));
    const MidiFile file(MidiFormat::Single, std::move(tracks), 480);
    Bytes written;
    std::vector<bool> reports;
    EXPECT_THROW(MidiFileWriter::WriteSMF(file, written, [&](bool done) { reports.push_back(done); }),
                 InvalidDataException);
    EXPECT_THAT(reports, ElementsAre(false));
}

TEST(StreamExtensions, KeepByteOrderAndSignAndStopAtTheEnd) {
    Bytes bytes;
    WriteBE<std::int16_t>(bytes, -2);
    WriteLE<std::uint64_t>(bytes, 0x0102030405060708);
    WriteUInt24LE(bytes, 0xFFFFFD);
    EXPECT_EQ(bytes, Hex("FF FE  08 07 06 05 04 03 02 01  FD FF FF"));
    WriteBytes(bytes, Hex("00 00 C0 3F  61 62 63 00  FF FF FF 7F 64"));

    InputStream stream(bytes);
    EXPECT_EQ(ReadBE<std::int16_t>(stream), -2);
    EXPECT_EQ(ReadBE<std::uint64_t>(stream), 0x0807060504030201u);
    EXPECT_EQ(ReadInt24LE(stream), -3);
    EXPECT_EQ(ReadFloat(stream), 1.5f);
    // The limit of 2 stops this read before c, and the next one goes on from there to the zero
    // byte.
    EXPECT_EQ(ReadASCIINullTerminated(stream, 2), "ab");
    EXPECT_EQ(ReadASCIINullTerminated(stream), "c");
    // The length claims 268435455 bytes but one is left, so the text ends with the stream.
    EXPECT_EQ(ReadLengthUTF8(stream), "d");
}

}  // namespace
