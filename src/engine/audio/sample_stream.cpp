#include "engine/audio/sample_stream.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "base/console.h"

namespace {

constexpr std::int64_t mask = SampleStream::capacityFrames - 1;
// A reader that far past what is decoded has jumped, and decoding what lies between would not catch it up.
constexpr std::int64_t jumpFrames = 1 << 14;
// A sample between two frames is drawn through the frame before them as well.
constexpr std::int64_t framesBefore = 1;
// The feeder is woken once less than this, about three seconds, is decoded ahead, and then fills the whole window; so
// while a song plays it wakes every few seconds, not every frame.
constexpr std::int64_t lowFrames = (SampleStream::capacityFrames - SampleStream::behindFrames) / 2;
// The feeder decodes this much of each stream in turn, so that a stop is heard soon and a stream that starts again
// elsewhere does not wait while another fills its whole window.
constexpr std::int64_t sliceFrames = 1 << 14;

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
      block(blockFrames) {}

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

void SampleStream::Miss() const {
    missed->fetch_add(1, std::memory_order_relaxed);
    missedHere.fetch_add(1, std::memory_order_relaxed);
}

PcmFrame SampleStream::At(std::int64_t frame) const {
    const std::int64_t place = Place(frame);
    if (place < 0) return {};
    const std::uint32_t restart = restarts.load(std::memory_order_acquire);
    const std::int64_t last = end.load(std::memory_order_acquire);
    if (place >= begin.load(std::memory_order_acquire) && place < last) {
        const PcmFrame sample = Slot(place);
        // The feeder moves the beginning on, or starts elsewhere, before it writes over what was there; so a sample
        // written over while it was read lies outside the window by now.
        if (place >= begin.load(std::memory_order_acquire) && restarts.load(std::memory_order_acquire) == restart) {
            return sample;
        }
    }
    Miss();
    return {};
}

bool SampleStream::Copy(std::int64_t first, std::span<PcmFrame> frames) const {
    const std::int64_t start = Place(first);
    const std::uint32_t restart = restarts.load(std::memory_order_acquire);
    const std::int64_t last = end.load(std::memory_order_acquire);
    bool isWhole = start >= 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const std::int64_t place = start + static_cast<std::int64_t>(i);
        const bool isThere = start >= 0 && place < last;
        frames[i] = isThere ? Slot(place) : PcmFrame{};
        isWhole = isWhole && isThere;
    }
    // Whatever the feeder wrote over meanwhile lies before the beginning by now.
    const bool isWrittenOver =
        start < begin.load(std::memory_order_acquire) || restarts.load(std::memory_order_acquire) != restart;
    if (start >= 0 && isWrittenOver) {
        std::ranges::fill(frames, PcmFrame{});
        return false;
    }
    return isWhole;
}

bool SampleStream::IsJump(std::int64_t want, std::int64_t first, std::int64_t last) const {
    return want < first || want > last + jumpFrames;
}

bool SampleStream::NeedsFeeding() const {
    const std::int64_t length = sound->FrameCount();
    if (length == 0 || hasFailed.load(std::memory_order_relaxed)) return false;
    const std::int64_t want = wanted.load(std::memory_order_relaxed);
    const std::int64_t last = end.load(std::memory_order_acquire);
    if (IsJump(want, begin.load(std::memory_order_acquire), last)) return true;
    if (last == readersEnd.load(std::memory_order_relaxed) || (!isLooped && last >= length)) return false;
    return last - want < lowFrames;
}

std::optional<std::pair<std::string, double>> SampleStream::TakeFailure() {
    if (isFailureTaken || !hasFailed.load(std::memory_order_acquire)) return std::nullopt;
    isFailureTaken = true;
    const std::int64_t silentFrom =
        end.load(std::memory_order_relaxed) % std::max<std::int64_t>(1, sound->FrameCount());
    return std::pair(failure, static_cast<double>(silentFrom) / sound->Frequency());
}

void SampleStream::Restart(std::int64_t place) {
    // Before anything is written over: a reader who sees what is written next knows that the window moved.
    restarts.fetch_add(1, std::memory_order_release);
    // Never, even for a moment, does the decoded stretch cover what is not decoded.
    end.store(begin.load(std::memory_order_relaxed), std::memory_order_release);
    place = std::max<std::int64_t>(0, place - framesBefore);
    begin.store(place, std::memory_order_release);
    end.store(place, std::memory_order_release);
    readersEnd.store(-1, std::memory_order_relaxed);
    reader->Seek(place % std::max<std::int64_t>(1, sound->FrameCount()));
}

bool SampleStream::Fill(std::int64_t mostFrames) {
    if (hasFailed.load(std::memory_order_relaxed)) return false;
    try {
        return Decode(mostFrames);
    } catch (...) {
        Fail(CurrentFailureText());
    }
    return false;
}

void SampleStream::Fail(const char* why) noexcept {
    try {
        failure = why;
    } catch (...) {
        // Out of memory, the reason goes untold.
    }
    hasFailed.store(true, std::memory_order_release);
}

bool SampleStream::Decode(std::int64_t mostFrames) {
    const std::int64_t length = sound->FrameCount();
    const std::int64_t want = wanted.load(std::memory_order_relaxed);
    std::int64_t first = begin.load(std::memory_order_relaxed);
    std::int64_t last = end.load(std::memory_order_relaxed);
    if (!reader) {
        reader.emplace(*sound);
        reader->Seek(last % std::max<std::int64_t>(1, length));
    }
    if (IsJump(want, first, last)) {
        Restart(want);
        first = last = begin.load(std::memory_order_relaxed);
    }
    if (last == readersEnd.load(std::memory_order_relaxed)) return false;
    const std::int64_t kept = std::max(first, want - behindFrames);
    if (kept > first) {
        // Before anything is written over.
        begin.store(kept, std::memory_order_release);
        first = kept;
    }

    bool hasDecoded = false;
    for (std::int64_t left = mostFrames; last - first < capacityFrames && left > 0;) {
        const bool isLooped = this->isLooped;
        if (!isLooped && last >= length) break;
        const std::int64_t frame = last % std::max<std::int64_t>(1, length);
        if (frame == 0 && last > 0) reader->Seek(0);
        const std::int64_t room = std::min({first + capacityFrames - last, blockFrames, length - frame, left});
        const std::size_t count = reader->Read(std::span(block).first(static_cast<std::size_t>(room)));
        if (count == 0) {
            // The file ends early, or can no longer be read: the sound ends there.
            readersEnd.store(last, std::memory_order_relaxed);
            break;
        }
        for (std::size_t i = 0; i < count; ++i) {
            ring[static_cast<std::size_t>((last + static_cast<std::int64_t>(i)) & mask)].store(
                Pack(block[i]), std::memory_order_release);
        }
        last += static_cast<std::int64_t>(count);
        left -= static_cast<std::int64_t>(count);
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
        hasWork = true;
    }
    // A sound that starts at once must not wait for the feeder's next look.
    woken.notify_one();
}

void StreamFeeder::Wake() {
    {
        const std::scoped_lock lock(mutex);
        hasWork = true;
    }
    woken.notify_one();
}

bool StreamFeeder::AwaitWork(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    woken.wait(lock, stop, [this] { return hasWork; });
    hasWork = false;
    return !stop.stop_requested();
}

bool StreamFeeder::TakeWork() {
    const std::scoped_lock lock(mutex);
    return std::exchange(hasWork, false);
}

void StreamFeeder::FeedUntil(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        try {
            while (AwaitWork(stop)) {
                while (!stop.stop_requested() && Feed(sliceFrames)) {
                }
            }
        } catch (...) {
            NoteFailure(CurrentFailureText());
        }
    }
}

bool StreamFeeder::Feed(std::int64_t mostFrames) {
    try {
        std::vector<std::shared_ptr<SampleStream>> open;
        {
            const std::scoped_lock lock(mutex);
            for (const auto& held : streams) {
                if (auto stream = held.lock()) open.push_back(std::move(stream));
            }
        }
        bool hasDecoded = false;
        for (const auto& stream : open) hasDecoded = stream->Fill(mostFrames) || hasDecoded;
        return hasDecoded;
    } catch (...) {
        NoteFailure(CurrentFailureText());
    }
    return false;
}

void StreamFeeder::NoteFailure(const char* why) noexcept {
    try {
        const std::scoped_lock lock(mutex);
        if (!failure) failure = why;
    } catch (...) {
        // Out of memory, the reason goes untold.
    }
}

std::optional<std::string> StreamFeeder::TakeFailure() {
    const std::scoped_lock lock(mutex);
    return std::exchange(failure, std::nullopt);
}
