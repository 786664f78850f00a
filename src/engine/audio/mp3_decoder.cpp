#include "engine/audio/mp3_decoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>

#include <mpg123.h>

namespace {

constexpr std::size_t chunkBytes = 32 * 1024;
// A reader feeds less at a time, so that a seek decodes little that it does not need.
constexpr std::size_t readerChunkBytes = 4 * 1024;

// A restart every second and a half or so: the index of the longest song stays small, and a seek decodes little.
constexpr std::int64_t restartSpacingFrames = 1 << 16;
// A frame may take its data from the bytes of the frames before it, up to 511 of them, and its sound overlaps that of
// the frame before. So the decoding is warmed up on enough whole frames before the first one that is kept.
constexpr std::int64_t warmUpBytes = 1024;
constexpr int fewestWarmUpFrames = 3;
constexpr int mostWarmUpFrames = 16;

// Any large file holds stray bytes that look like a frame header, and they decode to loud noise. Only real audio has
// frames of one format back to back.
class FrameRun {
public:
    FrameRun() = default;
    explicit FrameRun(const Mp3Restart& restart)
        : layer(restart.runLayer), rate(restart.runRate), end(restart.byteOffset), length(restart.runLength) {}

    bool Continues(const mpg123_frameinfo& frame, std::int64_t offset) const {
        return offset == end && frame.layer == layer && frame.rate == rate;
    }

    // True when the frame begins a new run.
    bool Add(const mpg123_frameinfo& frame, std::int64_t offset) {
        const bool isNew = !Continues(frame, offset);
        length = isNew ? 1 : length + 1;
        end = offset + frame.framesize;
        layer = frame.layer;
        rate = frame.rate;
        return isNew;
    }

    bool IsMp3() const { return layer == 3; }
    bool IsRealAudio() const { return length >= (IsMp3() ? shortestMp3Run : shortestOlderLayerRun); }

    void SaveTo(Mp3Restart& restart) const {
        restart.runLayer = layer;
        restart.runRate = rate;
        restart.runLength = length;
    }

private:
    static constexpr int shortestMp3Run = 3;
    // The quiet passages of uncompressed sound are full of the older layers' headers.
    static constexpr int shortestOlderLayerRun = 16;

    int layer = 0;
    long rate = 0;
    std::int64_t end = 0;
    int length = 0;
};

// How far a decoding is into the cycle of the library's synthesis buffer, which turns once per 32 samples of a channel.
// The rounding of a sample depends on it, so a decoding that is taken up again must be in step with the straight one.
constexpr int synthesisCycle = 16;
constexpr int samplesPerTurn = 32;

int TurnsOf(int samplesPerFrame) {
    return samplesPerFrame / samplesPerTurn;
}

// The byte offsets of the last frames of the present run, newest last.
class RecentFrames {
public:
    void Add(std::int64_t offset, bool isNewRun) {
        if (isNewRun) count = 0;
        offsets[(first + count) % offsets.size()] = offset;
        if (count < std::ssize(offsets))
            ++count;
        else
            first = (first + 1) % offsets.size();
    }

    // Where to begin feeding a decoding so that, by the frame at `offset`, it has the data that the frame may take from
    // those before it, and its synthesis is in step with a decoding that was `phase` turns into its cycle there.
    std::optional<std::int64_t> WarmUpStart(std::int64_t offset, int phase, int turnsPerFrame) const {
        for (int back = fewestWarmUpFrames; back <= count; ++back) {
            const std::int64_t start = offsets[(first + count - back) % offsets.size()];

            const bool isInStep = (back * turnsPerFrame - phase) % synthesisCycle == 0;
            if (offset - start >= warmUpBytes && isInStep) return start;
        }
        return std::nullopt;
    }

private:
    std::array<std::int64_t, mostWarmUpFrames> offsets{};
    int first = 0;
    int count = 0;
};

class Decoder {
public:
    // What the samples that the decoder gives are for.
    enum class Use { Keep, Index, Read };

    explicit Decoder(Use use) : use(use) { Open(); }
    // A reader knows the sound's rate before the first frame.
    explicit Decoder(int frequency) : use(Use::Read), frequency(frequency) { Open(); }

    // Takes up the decoding at a restart of the file; the input is then fed from its `warmFrom`.
    Decoder(const Mp3Restart& restart, int frequency)
        : use(Use::Read),
          run(restart),
          resamplePosition(restart.resamplePosition),
          inputStart(restart.warmFrom),
          firstKeptOffset(restart.byteOffset),
          frequency(frequency),
          produced(restart.firstFrame),
          isWarmingUp(true) {
        Open();
    }

    void Feed(ByteView chunk) {
        if (mpg123_feed(handle.get(), chunk.data(), chunk.size()) != MPG123_OK) {
            throw std::runtime_error(mpg123_strerror(handle.get()));
        }
        while (DecodeFrame()) {
        }
    }

    Pcm Finish() {
        if (produced == 0) throw std::runtime_error("The file holds no MP3 audio");
        return std::move(pcm);
    }

    Mp3Index FinishIndex() {
        if (produced == 0) throw std::runtime_error("The file holds no MP3 audio");
        return {.frequency = frequency, .frameCount = produced, .restarts = std::move(restarts)};
    }

    // What the last feeds gave, for a reader. It begins at frame Produced() - ssize(Output()).
    std::vector<PcmFrame>& Output() { return output; }
    const std::vector<PcmFrame>& Output() const { return output; }
    std::int64_t Produced() const { return produced; }
    // A restarted decoding that could not find its first frame again is no longer the same as the straight one.
    bool HasLostStep() const { return hasLostStep; }

private:
    void Open() {
        if (!handle) throw std::runtime_error("The MP3 decoder cannot start");
        // A tag is skipped and not read, because reading allocates whatever size it declares.
        const long flags = MPG123_QUIET | MPG123_GAPLESS | MPG123_FORCE_STEREO | MPG123_SKIP_ID3V2;
        mpg123_param(handle.get(), MPG123_ADD_FLAGS, flags, 0);
        mpg123_param(handle.get(), MPG123_RESYNC_LIMIT, -1, 0);
        mpg123_format_none(handle.get());
        mpg123_format2(handle.get(), 0, MPG123_STEREO, MPG123_ENC_SIGNED_16);
        if (mpg123_open_feed(handle.get()) != MPG123_OK) throw std::runtime_error("The MP3 decoder cannot start");
    }

    // False when the decoder needs more input.
    bool DecodeFrame() {
        const int status = mpg123_framebyframe_next(handle.get());
        if (status != MPG123_OK && status != MPG123_NEW_FORMAT) return false;

        mpg123_frameinfo frame{};
        mpg123_info(handle.get(), &frame);
        const std::int64_t offset = inputStart + mpg123_framepos(handle.get());
        if (isWarmingUp && offset < firstKeptOffset) return WarmUp();
        if (isWarmingUp && offset != firstKeptOffset) hasLostStep = true;
        isWarmingUp = false;

        if (use == Use::Index) NoteRestart(frame, offset);
        const bool isNewRun = run.Add(frame, offset);
        if (isNewRun) heldBack.clear();
        recent.Add(offset, isNewRun);
        HoldBackFrame();
        if (run.IsRealAudio()) {
            Keep(heldBack, static_cast<int>(frame.rate));
            heldBack.clear();
        }
        return true;
    }

    // The sound of a frame before the first one kept only fills the decoder's memory of what came before.
    bool WarmUp() {
        unsigned char* audio = nullptr;
        std::size_t bytes = 0;
        mpg123_framebyframe_decode(handle.get(), nullptr, &audio, &bytes);
        return true;
    }

    // A frame that carries on a run of real audio can be where a decoding begins again.
    void NoteRestart(const mpg123_frameinfo& frame, std::int64_t offset) {
        if (produced < nextRestartFrame || !run.IsRealAudio() || !run.Continues(frame, offset)) return;
        const auto warmFrom = recent.WarmUpStart(offset, phase, TurnsOf(mpg123_spf(handle.get())));
        if (!warmFrom) return;
        Mp3Restart& restart = restarts.emplace_back(Mp3Restart{
            .warmFrom = *warmFrom, .byteOffset = offset, .firstFrame = produced, .resamplePosition = resamplePosition});
        run.SaveTo(restart);
        nextRestartFrame = produced + restartSpacingFrames;
    }

    void HoldBackFrame() {
        // Given a stray frame of an older layer, the library complains on the terminal however quiet it is told to be.
        if (!run.IsMp3() && !run.IsRealAudio()) return heldBack.resize(heldBack.size() + mpg123_spf(handle.get()));

        unsigned char* audio = nullptr;
        std::size_t bytes = 0;
        off_t number = 0;
        mpg123_framebyframe_decode(handle.get(), &number, &audio, &bytes);
        // The library decodes the first frames of a file itself when their sound is cut away, and passes them over.
        const off_t passedOver = hasDecoded ? 0 : number;
        hasDecoded = true;
        phase = static_cast<int>((phase + (passedOver + 1) * TurnsOf(mpg123_spf(handle.get()))) % synthesisCycle);
        const auto* first = reinterpret_cast<const PcmFrame*>(audio);
        heldBack.insert(heldBack.end(), first, first + bytes / sizeof(PcmFrame));
    }

    void Keep(std::span<const PcmFrame> frames, int frameRate) {
        if (frames.empty() || frameRate <= 0) return;
        if (produced == 0 && use != Use::Read) {
            frequency = frameRate;
            pcm = Pcm(frequency);
        }
        const auto kept = frameRate == frequency ? frames : Resample(frames, frameRate);
        produced += std::ssize(kept);
        if (use == Use::Keep) pcm.Append(kept);
        if (use == Use::Read) output.insert(output.end(), kept.begin(), kept.end());
        if (produced > std::int64_t{longestAudioMinutes} * 60 * frequency) {
            throw std::runtime_error("The audio is longer than " + std::to_string(longestAudioMinutes) + " minutes");
        }
    }

    // Files joined end to end can change their rate midway. That is rare enough for straight lines to do.
    std::span<const PcmFrame> Resample(std::span<const PcmFrame> frames, int frameRate) {
        resampled.clear();
        const double step = static_cast<double>(frameRate) / frequency;
        const auto count = static_cast<double>(frames.size());
        for (; resamplePosition < count; resamplePosition += step) {
            const auto index = static_cast<std::size_t>(resamplePosition);
            const PcmFrame from = frames[index];
            const PcmFrame to = frames[std::min(index + 1, frames.size() - 1)];
            const double share = resamplePosition - std::floor(resamplePosition);
            resampled.push_back({static_cast<std::int16_t>(std::lerp(from.left, to.left, share)),
                                 static_cast<std::int16_t>(std::lerp(from.right, to.right, share))});
        }
        resamplePosition -= count;
        return resampled;
    }

    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> handle{mpg123_new(nullptr, nullptr), mpg123_delete};
    Use use;
    FrameRun run;
    RecentFrames recent;
    // Only the indexing needs these.
    int phase = 0;
    bool hasDecoded = false;
    // The sound of a run that is still too short to be trusted.
    std::vector<PcmFrame> heldBack;
    std::vector<PcmFrame> resampled;
    double resamplePosition = 0;

    std::int64_t inputStart = 0;
    std::int64_t firstKeptOffset = 0;
    int frequency = 44100;
    std::int64_t produced = 0;
    bool isWarmingUp = false;
    bool hasLostStep = false;

    Pcm pcm;
    std::vector<PcmFrame> output;
    std::vector<Mp3Restart> restarts;
    std::int64_t nextRestartFrame = restartSpacingFrames;
};

// `nextChunk` answers nothing at the end of the input. False when it was cancelled.
bool FeedAll(Decoder& decoder, const std::function<ByteView()>& nextChunk, std::size_t totalBytes,
             const DecodeProgress& progress) {
    std::size_t doneBytes = 0;
    for (ByteView chunk = nextChunk(); !chunk.empty(); chunk = nextChunk()) {
        decoder.Feed(chunk);
        doneBytes += chunk.size();
        const float share = static_cast<float>(doneBytes) / static_cast<float>(std::max(totalBytes, doneBytes));
        if (progress && !progress(share)) return false;
    }
    return true;
}

Pcm Decode(const std::function<ByteView()>& nextChunk, std::size_t totalBytes, const DecodeProgress& progress) {
    Decoder decoder(Decoder::Use::Keep);
    return FeedAll(decoder, nextChunk, totalBytes, progress) ? decoder.Finish() : Pcm();
}

auto ChunksOf(ByteView content) {
    return [rest = content]() mutable {
        const ByteView chunk = rest.first(std::min(rest.size(), chunkBytes));
        rest = rest.subspan(chunk.size());
        return chunk;
    };
}

auto ChunksOf(const ByteSource& content) {
    return [&content, fed = std::uint64_t{0}, buffer = Bytes()]() mutable {
        const ByteView chunk = content.Read(fed, chunkBytes, buffer);
        fed += chunk.size();
        return chunk;
    };
}

}  // namespace

struct Mp3Reader::State {
    const ByteSource& content;
    const Mp3Index& index;
    Bytes buffer;
    std::optional<Decoder> decoder;
    std::size_t fed = 0;    // of the content
    std::int64_t next = 0;  // the frame that the next Read begins with
    std::size_t outputRead = 0;

    // Where the decoder's output begins, in frames of the sound.
    std::int64_t OutputStart() const { return decoder->Produced() - std::ssize(decoder->Output()); }

    void StartAt(std::int64_t frame) {
        // The last restart at or before the frame; before the first, the decoding begins with the file.
        const auto after = std::ranges::upper_bound(index.restarts, frame, {}, &Mp3Restart::firstFrame);
        if (after == index.restarts.begin()) {
            StartFromTheBeginning();
        } else {
            const Mp3Restart& restart = *std::prev(after);
            decoder.emplace(restart, index.frequency);
            fed = static_cast<std::size_t>(restart.warmFrom);
        }
        outputRead = 0;
    }

    void StartFromTheBeginning() {
        decoder.emplace(index.frequency);
        fed = 0;
        outputRead = 0;
    }

    // False at the end of the input.
    bool DecodeMore() {
        ByteView chunk;
        try {
            chunk = content.Read(fed, readerChunkBytes, buffer);
        } catch (const std::system_error&) {
            // A file on a disk that has gone away: its sound ends here.
        }
        if (chunk.empty()) return false;
        decoder->Output().clear();
        outputRead = 0;
        decoder->Feed(chunk);
        fed += chunk.size();
        // Not expected of a file that indexed well, but a wrong sample is worse than a slow one.
        if (decoder->HasLostStep()) {
            const std::int64_t frame = next;
            StartFromTheBeginning();
            next = frame;
        }
        return true;
    }
};

Mp3Reader::Mp3Reader(const ByteSource& content, const Mp3Index& index) : state(new State{content, index}) {
    state->StartFromTheBeginning();
}

Mp3Reader::~Mp3Reader() = default;

void Mp3Reader::Seek(std::int64_t frame) {
    frame = std::clamp<std::int64_t>(frame, 0, state->index.frameCount);
    // Going on is cheaper than starting again, as long as the frame is near.
    const std::int64_t from = state->OutputStart() + static_cast<std::int64_t>(state->outputRead);
    const bool isNear = frame >= from && frame - from < restartSpacingFrames;
    if (!isNear) state->StartAt(frame);
    state->next = frame;
}

std::size_t Mp3Reader::Read(std::span<PcmFrame> frames) {
    State& s = *state;
    std::size_t count = 0;
    while (count < frames.size() && s.next < s.index.frameCount) {
        const std::vector<PcmFrame>& output = s.decoder->Output();
        const std::int64_t start = s.OutputStart();
        if (s.next >= start && s.next < s.decoder->Produced()) {
            const auto from = static_cast<std::size_t>(s.next - start);
            const std::size_t taken = std::min(
                {output.size() - from, frames.size() - count, static_cast<std::size_t>(s.index.frameCount - s.next)});
            std::copy_n(output.begin() + static_cast<std::ptrdiff_t>(from), taken, frames.begin() + count);
            count += taken;
            s.next += static_cast<std::int64_t>(taken);
            s.outputRead = from + taken;
        } else if (!s.DecodeMore()) {
            break;
        }
    }
    return count;
}

Pcm DecodeMp3(ByteView content, const DecodeProgress& progress) {
    return Decode(ChunksOf(content), content.size(), progress);
}

Pcm DecodeMp3(const ByteSource& content, const DecodeProgress& progress) {
    return Decode(ChunksOf(content), content.Size(), progress);
}

Mp3Index IndexMp3(const ByteSource& content, const DecodeProgress& progress) {
    Decoder decoder(Decoder::Use::Index);
    return FeedAll(decoder, ChunksOf(content), content.Size(), progress) ? decoder.FinishIndex() : Mp3Index();
}

Pcm DecodeMp3File(const std::filesystem::path& path, const DecodeProgress& progress) {
    return DecodeMp3(ByteSource(path), progress);
}
