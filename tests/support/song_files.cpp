/*
 * Builds MIDI files, their encrypted form and matching songs in memory, so that tests know what
 * the input holds. MakeNoteTrack turns notes into a track body, MakeMidiFile wraps bodies into
 * chunks, and MakeNoteFile joins the two for times in seconds. EncryptContentFile seals such a
 * file, while ForEachDamagedCopy hands broken variants to a callback. No state outlives a call, so
 * equal arguments give equal bytes.
 */
#include "support/song_files.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <sstream>

#include <openssl/evp.h>
#include <openssl/sha.h>

#include "support/tones.h"

namespace {

// Holds for 480 ticks to a quarter note and two quarter notes a second; a file made with another
// division needs another factor.
constexpr int ticksPerSecond = 960;

void Append(Bytes& bytes, ByteView more) {
    std::ranges::copy(more, std::back_inserter(bytes));
}

// Writes the highest byte first, as MIDI wants it: 480 in two bytes becomes 01 E0. Bits beyond
// `size` bytes are dropped.
void AppendNumber(Bytes& bytes, std::size_t value, int size) {
    while (size-- > 0) bytes.push_back(value >> 8 * size & 0xFF);
}

void AppendDelta(Bytes& bytes, int ticks) {
    for (const int shift : {21, 14, 7}) {
        // Seven bits go into a byte, and the top bit says that more follow: 960 becomes 87 40.
        // Testing all the remaining upper bits keeps a zero group in the middle, so 16384 becomes
        // 81 80 00. Ticks must lie below 2^28.
        if (ticks >> shift) bytes.push_back((ticks >> shift & 0x7F) | 0x80);
    }
    bytes.push_back(ticks & 0x7F);
}

double Pluck(double age, double hertz) {
    double level = 0;
    for (const int overtone : {1, 2, 3, 5, 8}) {
        level += std::sin(2 * std::numbers::pi * hertz * overtone * age) / overtone;
    }
    // The overtones add up to less than 2.16, so the factor 0.3 keeps the level below 0.65 and
    // thus clear of clipping.
    return 0.3 * level * std::exp(-age * 30);
}

}  // namespace

Bytes Hex(std::string_view digits) {
    std::istringstream stream{std::string(digits)};
    Bytes bytes;
    for (int byte = 0; stream >> std::hex >> byte;) bytes.push_back(byte);
    return bytes;
}

Bytes MakeMidiFile(const std::vector<Bytes>& trackBodies, int division, int format) {
    Bytes file;
    Append(file, AsBytes("MThd"));
    AppendNumber(file, 6, 4);
    AppendNumber(file, format, 2);
    AppendNumber(file, trackBodies.size(), 2);
    AppendNumber(file, division, 2);
    for (const Bytes& body : trackBodies) {
        Append(file, AsBytes("MTrk"));
        AppendNumber(file, body.size(), 4);
        Append(file, body);
    }
    return file;
}

Bytes MakeNoteTrack(const std::vector<TestNote>& notes) {
    // Sorts by tick and keeps the order of insertion within one tick. With notes given in order of
    // time, a note-off therefore precedes the note-on of the same key that starts where it ends.
    std::multimap<int, Bytes> messagesByTick;
    for (const TestNote& note : notes) {
        const auto key = static_cast<std::uint8_t>(note.key);
        messagesByTick.emplace(note.tick, Bytes{0x90, key, 100});
        messagesByTick.emplace(note.tick + note.heldTicks, Bytes{0x80, key, 0});
    }
    Bytes body;
    int lastTick = 0;
    for (const auto& [tick, message] : messagesByTick) {
        AppendDelta(body, tick - lastTick);
        Append(body, message);
        lastTick = tick;
    }
    Append(body, Hex("00 FF 2F 00"));
    return body;
}

Bytes MakeNoteFile(std::span<const double> times, int key) {
    std::vector<TestNote> notes;
    for (const double time : times) notes.push_back({static_cast<int>(std::lround(time * ticksPerSecond)), key});
    return MakeMidiFile({Hex("00 FF 51 03 07 A1 20  00 FF 2F 00"), MakeNoteTrack(notes)});
}

Bytes EncryptContentFile(ByteView midi, const Velmora::Content::GlobalKey& key) {
    std::array<std::uint8_t, SHA256_DIGEST_LENGTH> digest{};
    SHA256(AsBytes(key.password).data(), key.password.size(), digest.data());
    std::array<std::uint8_t, 48> keyThenIv{};
    // One derivation yields both secrets: bytes 0 to 31 are the AES key and bytes 32 to 47 the IV.
    // The digest goes in with its length, so a zero byte inside does not end it.
    PKCS5_PBKDF2_HMAC_SHA1(reinterpret_cast<const char*>(digest.data()), digest.size(), key.salt.data(),
                           key.salt.size(), 1000, keyThenIv.size(), keyThenIv.data());

    // The padding adds 1 to 16 bytes, so 32 bytes of input need 48 and the buffer is filled
    // exactly.
    Bytes sealed((midi.size() / 16 + 1) * 16);
    int written = 0;
    EVP_CIPHER_CTX* cipher = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(cipher, EVP_aes_256_cbc(), nullptr, keyThenIv.data(), &keyThenIv[32]);
    EVP_EncryptUpdate(cipher, sealed.data(), &written, midi.data(), midi.size());
    EVP_EncryptFinal_ex(cipher, sealed.data() + written, &written);
    EVP_CIPHER_CTX_free(cipher);
    return sealed;
}

std::vector<double> EvenTimes(double first, double gap, int count) {
    std::vector<double> times(count);
    for (int i = 0; i < count; ++i) times[i] = first + i * gap;
    return times;
}

Pcm MakePluckedSong(std::span<const double> times, int frequency) {
    constexpr std::array tune = {261.63, 329.63, 392.0, 440.0};
    const auto wave = [&](double now) {
        // Counts the notes begun by now, which needs `times` in ascending order. The latest one
        // sounds alone, and the fifth takes the first pitch again.
        const auto begun = std::ranges::upper_bound(times, now) - times.begin();
        return begun == 0 ? 0 : Pluck(now - times[begun - 1], tune[(begun - 1) % tune.size()]);
    };
    return MakeSound(times.back() + 1, wave, frequency);
}

void ForEachDamagedCopy(const Bytes& file, int mutations, const std::function<void(const Bytes&)>& visit) {
    for (auto end = file.begin(); end != file.end(); ++end) visit(Bytes(file.begin(), end));

    // A fixed seed makes the copies repeatable. One more or one fewer call of random() would
    // change the copies that come after it.
    std::mt19937 random(1);
    for (int i = 0; i < mutations; ++i) {
        Bytes copy = file;
        // Copies get one to four changes in turn. The file must not be empty here, because its
        // size is a divisor below.
        for (int change = 0; change <= i % 4; ++change) {
            // The extremes are the values that upset lengths and counts.
            const std::array<std::uint8_t, 4> values = {0x00, 0x7F, 0xFF, static_cast<std::uint8_t>(random())};
            const std::size_t position = random() % copy.size();
            copy[position] = values[random() % values.size()];
        }
        visit(copy);
    }
}
