#include "engine/audio/sample_stream.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

constexpr std::int64_t mask = SampleStream::capacityFrames - 1;
// A reader that far past what is decoded has jumped, and decoding what lies between would not catch it up.
constexpr std::int64_t jumpFrames = 1 << 14;
// A sample between two frames is drawn through the frame before them as well.
constexpr std::int64_t framesBefore = 1;

std::uint32_t Pack(PcmFrame frame) {
    return std::bit_cast<std::uint32_t>(frame);
}

PcmFrame Unpack(std::uint32_t packed) {
    return std::bit_cast<PcmFrame>(packed);
}

}  // namespace

SampleStream::SampleStream(std::shared_ptr<const ClipSound> sound, std::int64_t frame, bool loop,
                           std::shared_ptr<std::atomic<std::int64_t>> missed)
    : sound(std::move(sound)),
      missed(std::move(missed)),
      ring(capacityFrames),
      wanted(std::clamp<std::int64_t>(frame, 0, this->sound->FrameCount())),
      begin(std::max<std::int64_t>(0, wanted - framesBefore)),
      end(begin.load()),
      isLooped(loop),
      reader(*this->sound),
      block(blockFrames) {
    reader.Seek(begin);
}

std::int64_t SampleStream::LapStart(std::int64_t frame, std::int64_t near) const {
    const std::int64_t length = sound->FrameCount();
    return std::llround(static_cast<double>(near - frame) / static_cast<double>(length)) * length;
}

std::int64_t SampleStream::Place(std::int64_t frame) const {
    const std::int64_t length = sound->FrameCount();
    if (!isLooped) return frame >= 0 && frame < length ? frame : -1;
    if (length == 0) return -1;
    frame = (frame % length + length) % length;
    // Before the first lap there is nothing.
    return std::max<std::int64_t>(-1, frame + LapStart(frame, wanted.load(std::memory_order_relaxed)));
}

void SampleStream::Follow(std::int64_t frame) {
    const std::int64_t length = sound->FrameCount();
    if (length == 0) return;
    // The nearest lap to where it played last, but never one before the first.
    const std::int64_t place = Place(frame);
    wanted.store(place >= 0 ? place : (frame % length + length) % length, std::memory_order_relaxed);
}

PcmFrame SampleStream::Slot(std::int64_t place) const {
    // Acquired, so that a reader who sees a frame written over also sees the beginning that moved past it.
    return Unpack(ring[static_cast<std::size_t>(place & mask)].load(std::memory_order_acquire));
}

PcmFrame SampleStream::At(std::int64_t frame) const {
    const std::int64_t place = Place(frame);
    if (place < 0) return {};
    // The feeder moves the beginning on before it writes over what was there, so what is read here stays valid.
    const std::int64_t last = end.load(std::memory_order_acquire);
    if (place >= begin.load(std::memory_order_acquire) && place < last) return Slot(place);
    missed->fetch_add(1, std::memory_order_relaxed);
    return {};
}

bool SampleStream::Copy(std::int64_t first, std::span<PcmFrame> frames) const {
    const std::int64_t start = Place(first);
    const std::int64_t last = end.load(std::memory_order_acquire);
    bool isWhole = start >= 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const std::int64_t place = start + static_cast<std::int64_t>(i);
        const bool isThere = start >= 0 && place < last;
        frames[i] = isThere ? Slot(place) : PcmFrame{};
        isWhole = isWhole && isThere;
    }
    // Whatever the feeder wrote over meanwhile lies before the beginning by now.
    if (start >= 0 && start < begin.load(std::memory_order_acquire)) {
        std::ranges::fill(frames, PcmFrame{});
        return false;
    }
    return isWhole;
}

void SampleStream::Restart(std::int64_t place) {
    // Never, even for a moment, does the decoded stretch cover what is not decoded.
    end.store(begin.load(std::memory_order_relaxed), std::memory_order_release);
    place = std::max<std::int64_t>(0, place - framesBefore);
    begin.store(place, std::memory_order_release);
    end.store(place, std::memory_order_release);
    reader.Seek(place % std::max<std::int64_t>(1, sound->FrameCount()));
}

bool SampleStream::Fill() {
    const std::int64_t length = sound->FrameCount();
    const std::int64_t want = wanted.load(std::memory_order_relaxed);
    std::int64_t first = begin.load(std::memory_order_relaxed);
    std::int64_t last = end.load(std::memory_order_relaxed);
    if (want < first || want > last + jumpFrames) {
        Restart(want);
        first = last = begin.load(std::memory_order_relaxed);
    }
    const std::int64_t kept = std::max(first, want - behindFrames);
    if (kept > first) {
        // Before anything is written over.
        begin.store(kept, std::memory_order_release);
        first = kept;
    }

    bool hasDecoded = false;
    while (last - first < capacityFrames) {
        const bool isLooped = this->isLooped;
        if (!isLooped && last >= length) break;
        const std::int64_t frame = last % std::max<std::int64_t>(1, length);
        if (frame == 0 && last > 0) reader.Seek(0);
        const std::int64_t room = std::min({first + capacityFrames - last, blockFrames, length - frame});
        const std::size_t count = reader.Read(std::span(block).first(static_cast<std::size_t>(room)));
        if (count == 0) break;
        for (std::size_t i = 0; i < count; ++i) {
            ring[static_cast<std::size_t>((last + static_cast<std::int64_t>(i)) & mask)].store(
                Pack(block[i]), std::memory_order_release);
        }
        last += static_cast<std::int64_t>(count);
        end.store(last, std::memory_order_release);
        hasDecoded = true;
    }
    return hasDecoded;
}

void StreamFeeder::Add(const std::shared_ptr<SampleStream>& stream) {
    {
        const std::scoped_lock lock(mutex);
        std::erase_if(streams, [](const auto& held) { return held.expired(); });
        streams.push_back(stream);
        hasNew = true;
    }
    // A sound that starts at once must not wait for the feeder's next look.
    added.notify_one();
}

void StreamFeeder::Wait(std::chrono::milliseconds longest) {
    std::unique_lock lock(mutex);
    added.wait_for(lock, longest, [this] { return hasNew; });
    hasNew = false;
}

bool StreamFeeder::Feed() {
    std::vector<std::shared_ptr<SampleStream>> open;
    {
        const std::scoped_lock lock(mutex);
        for (const auto& held : streams) {
            if (auto stream = held.lock()) open.push_back(std::move(stream));
        }
    }
    bool hasDecoded = false;
    for (const auto& stream : open) hasDecoded = stream->Fill() || hasDecoded;
    return hasDecoded;
}
