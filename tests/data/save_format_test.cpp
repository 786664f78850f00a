/*
 * Checks the binary save format against a peer program run by Mono and against streams that are
 * damaged on purpose. A sample player with no default values shows lost fields, and JSON text
 * serves to compare whole records. Bad input has to end in a FormatError, without a crash or a
 * large use of memory, whatever sizes it claims. Several tests edit the encoded bytes directly and
 * so depend on the exact layout of the records.
 */
#include "data/save_format.h"

#include <cstdlib>
#include <random>

#include <gmock/gmock.h>

#include "base/object_graph/graph.h"
#include "sample_player.h"
#include "support/folders.h"

namespace {

using ObjectGraph::FormatError;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Compiles the C# peer anew in a temporary folder for each test, so mcs and mono must be on the
// path.
class MonoPeer : public testing::Test {
protected:
    void SetUp() override {
        // The program's name is the library name that the stream records.
        ASSERT_EQ(Shell("mcs -out:VelvetKite.exe '" + (SourceFolder() / "tests/data/save_peer.cs").string() + "'"), 0);
    }

    // Hands the input over as the file "in" and returns what the peer wrote to "out". The command
    // may name "in" as an argument, as "copy in" does.
    Bytes Ask(const std::string& command, ByteView input = {}) {
        ReplaceFile(folder.Path() / "in", input);
        EXPECT_EQ(Shell("mono VelvetKite.exe " + command + " out"), 0);
        return ReadFile(folder.Path() / "out");
    }

private:
    int Shell(const std::string& command) {
        return std::system(("cd '" + folder.Path().string() + "' && " + command).c_str());
    }

    TemporaryFolder folder;
};

TEST_F(MonoPeer, ReadsEveryFieldThatWeWriteAndWeReadItsAnswer) {
    for (const UserData& player : {SamplePlayer(), UserData()}) {
        EXPECT_EQ(DecodeSave(Ask("copy in", EncodeSave(player))).ToJson(), player.ToJson());
    }
}

TEST_F(MonoPeer, WritesNullsPaddedListsAndUnknownMembersThatWeRead) {
    const UserData player = DecodeSave(Ask("other"));
    ASSERT_EQ(player.stages.size(), 2u);
    // These are shared pointers, so equality means one and the same row, not two rows with equal
    // fields.
    EXPECT_EQ(player.stages[0], player.stages[1]);
    EXPECT_EQ(player.stages[0]->name, "ode");
    EXPECT_EQ(player.stages[0]->unlockType, UnlockType::Coin);
    ASSERT_EQ(player.chars.size(), 1u);
    EXPECT_EQ(player.chars[0]->costUnlock, 4);
    EXPECT_EQ(player.currentLife, 9);
    EXPECT_TRUE(player.tracks.empty());
    EXPECT_EQ(player.gameConfig.lifeMax, 15);

    const Bytes foreign = Ask("foreign");
    EXPECT_THAT([&] { DecodeSave(foreign); }, ThrowsMessage<FormatError>(HasSubstr("'Stage' to type 'UserData'")));
}

TEST(SaveFormat, KeepsEveryFieldAndWhichRowsAreTheSameRow) {
    UserData player = SamplePlayer();
    // The sample has two stages, so this second reference to the first becomes number 2.
    player.stages.push_back(player.stages[0]);
    const UserData loaded = DecodeSave(EncodeSave(player));
    EXPECT_EQ(loaded.ToJson(), player.ToJson());
    EXPECT_EQ(loaded.stages.at(2), loaded.stages[0]);
}

TEST(SaveFormat, AMemberThatTheStreamLacksKeepsItsDefault) {
    std::string stream = AsText(EncodeSave(SamplePlayer()));
    // The new name has the same seven letters' length, so the length stored before it stays right
    // and the rest of the stream can still be read.
    stream.replace(stream.find("lifeMax"), 7, "lifeTop");
    const GameConfig config = DecodeSave(AsBytes(stream)).gameConfig;
    EXPECT_EQ(config.lifeMax, 15);
    EXPECT_EQ(config.lifeBySeconds, SamplePlayer().gameConfig.lifeBySeconds);
}

TEST(SaveFormat, EveryTruncationIsRefused) {
    const Bytes stream = EncodeSave(SamplePlayer());
    for (std::size_t size = 0; size < stream.size(); ++size) {
        const Bytes start(stream.begin(), stream.begin() + size);
        ASSERT_THROW(DecodeSave(start), FormatError) << size;
    }
}

TEST(SaveFormat, AMutatedStreamIsRefusedOrGivesAUsableRecord) {
    const Bytes stream = EncodeSave(SamplePlayer());
    // A fixed seed repeats the same mutations on each run, so a failure can be reproduced.
    std::mt19937 random(1);
    int refused = 0;
    constexpr int rounds = 6000;
    for (int round = 0; round < rounds; ++round) {
        Bytes mutated = stream;
        // Makes one, two or three changes, depending on the round.
        for (int change = 0; change <= round % 3; ++change) {
            // Small values are record types and ids, so they reach further into the reader.
            mutated[random() % mutated.size()] = random() % (round % 2 ? 256 : 20);
        }
        try {
            const UserData player = DecodeSave(mutated);
            // A list that held a null would pass the reader and fail later, wherever the game uses
            // the row.
            EXPECT_THAT(player.stages, testing::Each(testing::NotNull()));
            EXPECT_THAT(player.tracks, testing::Each(testing::NotNull()));
            EXPECT_THAT(player.chars, testing::Each(testing::NotNull()));
        } catch (const FormatError&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
    // If all were refused, the checks on accepted records would never have run.
    EXPECT_LT(refused, rounds);
}

// Gives the bytes in the machine's own order, which matches the little-endian stream on a
// little-endian machine.
std::string Int32(std::int32_t value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

TEST(SaveFormat, ClaimsOfHugeSizeOrDepthCostNothing) {
    // The zero is a char, because as a string literal "\0" it would add nothing. It is the type of
    // the header record, followed by the root id and three more numbers.
    const std::string header = '\0' + Int32(1) + Int32(-1) + Int32(1) + Int32(0);
    const std::string most = Int32(INT32_MAX);
    std::string nested;
    // Each array has one element, which is the next array, so a reader that calls itself would go
    // 99,999 levels deep.
    for (int id = 1; id < 100'000; ++id) nested += "\x10" + Int32(id) + Int32(1);

    // The claims reach INT32_MAX with a few bytes behind them, so room must not be made on their
    // word. The text's length is written in groups of seven bits, lowest first: FF FF FF FF 07 is
    // 2^31 - 1.
    const std::pair<std::string, const char*> cases[] = {
        {"\x0F" + Int32(1) + most + "\x09", "ends too early"},                // an array of numbers
        {"\x06" + Int32(1) + "\xFF\xFF\xFF\xFF\x07", "ends too early"},       // a text
        {"\x10" + Int32(1) + most + "\x0E" + most + "\x0B", "another kind"},  // a run of nulls
        {"\x05" + Int32(1) + "\x01Z" + most, "too many members"},
        {nested, "too deeply"},
    };
    for (const auto& [records, complaint] : cases) {
        const std::string stream = header + records;
        EXPECT_THAT([&] { DecodeSave(AsBytes(stream)); }, ThrowsMessage<FormatError>(HasSubstr(complaint)));
    }
}

TEST(SaveFormat, ManyReferencesToOneLongTextCannotFillTheMemory) {
    UserData player;
    // One text of 1 MiB, copied for each of 10,000 references of five bytes, would take about 10
    // GB.
    player.gameConfig.admin = {std::string(1 << 20, 'x')};
    std::string stream = AsText(EncodeSave(player));

    // The list's array, a count and one text record, becomes that text and references to it; then the list's own size.
    constexpr int references = 10'000;
    // The eight bytes before the text are its record type, an id of four and a length of three,
    // since 2^20 needs 21 bits at seven to a byte.
    const std::size_t textAt = stream.find("xxxx") - 8;
    std::string repeats;
    // A reference is the byte 9 and the id of the text, taken from its record.
    for (int i = 0; i < references; ++i) repeats += "\x09" + stream.substr(textAt + 1, 4);
    stream.insert(stream.rfind("xxxx") + 4, repeats);
    // The count stands right before the text record. It lies ahead of the insertion and keeps its
    // width, so the earlier positions still hold.
    stream.replace(textAt - 4, 4, Int32(references + 1));
    // The array's id stands eight bytes before the text. The list refers to it by the byte 9 and
    // that id, and its own size of 1 follows, so adding 5 skips the reference and lands on the
    // size.
    stream.replace(stream.find("\x09" + stream.substr(textAt - 8, 4) + Int32(1)) + 5, 4, Int32(references + 1));

    EXPECT_THAT([&] { DecodeSave(AsBytes(stream)); }, ThrowsMessage<FormatError>(HasSubstr("too much data")));
}

}  // namespace
