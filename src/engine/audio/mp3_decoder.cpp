#include "engine/audio/mp3_decoder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <mpg123.h>

namespace {

constexpr std::size_t chunkBytes = 32 * 1024;

// Any large file holds stray bytes that look like a frame header, and they decode to loud noise. Only real audio has
// frames of one format back to back.
class FrameRun {
public:
    // True when the frame begins a new run.
    bool Add(const mpg123_frameinfo& frame, std::int64_t offset) {
        const bool isNew = offset != end || frame.layer != last.layer || frame.rate != last.rate;
        length = isNew ? 1 : length + 1;
        end = offset + frame.framesize;
        last = frame;
        return isNew;
    }

    bool IsMp3() const { return last.layer == 3; }
    bool IsRealAudio() const { return length >= (IsMp3() ? shortestMp3Run : shortestOlderLayerRun); }

private:
    static constexpr int shortestMp3Run = 3;
    // The quiet passages of uncompressed sound are full of the older layers' headers.
    static constexpr int shortestOlderLayerRun = 16;

    mpg123_frameinfo last{};
    std::int64_t end = 0;
    int length = 0;
};

class Decoder {
public:
    Decoder() {
        if (!handle) throw std::runtime_error("The MP3 decoder cannot start");
        // A tag is skipped and not read, because reading allocates whatever size it declares.
        const long flags = MPG123_QUIET | MPG123_GAPLESS | MPG123_FORCE_STEREO | MPG123_SKIP_ID3V2;
        mpg123_param(handle.get(), MPG123_ADD_FLAGS, flags, 0);
        mpg123_param(handle.get(), MPG123_RESYNC_LIMIT, -1, 0);
        mpg123_format_none(handle.get());
        mpg123_format2(handle.get(), 0, MPG123_STEREO, MPG123_ENC_SIGNED_16);
        if (mpg123_open_feed(handle.get()) != MPG123_OK) throw std::runtime_error("The MP3 decoder cannot start");
    }

    void Feed(ByteView chunk) {
        if (mpg123_feed(handle.get(), chunk.data(), chunk.size()) != MPG123_OK) {
            throw std::runtime_error(mpg123_strerror(handle.get()));
        }
        while (DecodeFrame()) {
        }
    }

    Pcm Finish() {
        if (pcm.FrameCount() == 0) throw std::runtime_error("The file holds no MP3 audio");
        return std::move(pcm);
    }

private:
    // False when the decoder needs more input.
    bool DecodeFrame() {
        const int status = mpg123_framebyframe_next(handle.get());
        if (status != MPG123_OK && status != MPG123_NEW_FORMAT) return false;

        mpg123_frameinfo frame{};
        mpg123_info(handle.get(), &frame);
        if (run.Add(frame, mpg123_framepos(handle.get()))) heldBack.clear();
        HoldBackFrame();
        if (run.IsRealAudio()) {
            Keep(heldBack, static_cast<int>(frame.rate));
            heldBack.clear();
        }
        return true;
    }

    void HoldBackFrame() {
        // Given a stray frame of an older layer, the library complains on the terminal however quiet it is told to be.
        if (!run.IsMp3() && !run.IsRealAudio()) return heldBack.resize(heldBack.size() + mpg123_spf(handle.get()));

        unsigned char* audio = nullptr;
        std::size_t bytes = 0;
        mpg123_framebyframe_decode(handle.get(), nullptr, &audio, &bytes);
        const auto* first = reinterpret_cast<const PcmFrame*>(audio);
        heldBack.insert(heldBack.end(), first, first + bytes / sizeof(PcmFrame));
    }

    void Keep(std::span<const PcmFrame> frames, int frequency) {
        if (frames.empty() || frequency <= 0) return;
        if (pcm.FrameCount() == 0) pcm = Pcm(frequency);
        pcm.Append(frequency == pcm.Frequency() ? frames : Resample(frames, frequency));
        if (pcm.Seconds() > longestAudioMinutes * 60) {
            throw std::runtime_error("The audio is longer than " + std::to_string(longestAudioMinutes) + " minutes");
        }
    }

    // Files joined end to end can change their rate midway. That is rare enough for straight lines to do.
    std::span<const PcmFrame> Resample(std::span<const PcmFrame> frames, int frequency) {
        resampled.clear();
        const double step = static_cast<double>(frequency) / pcm.Frequency();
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
    Pcm pcm;
    FrameRun run;
    // The sound of a run that is still too short to be trusted.
    std::vector<PcmFrame> heldBack;
    std::vector<PcmFrame> resampled;
    double resamplePosition = 0;
};

// `nextChunk` answers nothing at the end of the input.
Pcm Decode(const std::function<ByteView()>& nextChunk, std::size_t totalBytes, const DecodeProgress& progress) {
    Decoder decoder;
    std::size_t doneBytes = 0;
    for (ByteView chunk = nextChunk(); !chunk.empty(); chunk = nextChunk()) {
        decoder.Feed(chunk);
        doneBytes += chunk.size();
        const float share = static_cast<float>(doneBytes) / static_cast<float>(std::max(totalBytes, doneBytes));
        if (progress && !progress(share)) return Pcm();
    }
    return decoder.Finish();
}

}  // namespace

Pcm DecodeMp3(ByteView content, const DecodeProgress& progress) {
    const auto nextChunk = [rest = content]() mutable {
        const ByteView chunk = rest.first(std::min(rest.size(), chunkBytes));
        rest = rest.subspan(chunk.size());
        return chunk;
    };
    return Decode(nextChunk, content.size(), progress);
}

Pcm DecodeMp3File(const std::filesystem::path& path, const DecodeProgress& progress) {
    // Opening a named pipe would wait for ever, and a device has no end.
    std::ifstream file;
    if (FileExists(path)) file.open(path, std::ios::binary);
    if (!file.is_open()) throw std::runtime_error("Cannot open " + path.string());

    std::string buffer(chunkBytes, 0);
    const auto nextChunk = [&] {
        file.read(buffer.data(), std::ssize(buffer));
        if (file.bad()) throw std::runtime_error("Cannot read " + path.string());
        return AsBytes(buffer).first(file.gcount());
    };
    return Decode(nextChunk, std::filesystem::file_size(path), progress);
}
