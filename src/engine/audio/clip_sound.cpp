/*
 * Reads a sound in order, copying from memory when it is kept whole and decoding through an
 * Mp3Reader when it is streamed.
 */
#include "engine/audio/clip_sound.h"

#include <algorithm>

ClipSound::ClipSound(Pcm whole) : whole(std::move(whole)) {}

ClipSound::ClipSound(ByteSource mp3, Mp3Index index)
    : whole(index.frequency), mp3(std::move(mp3)), index(std::move(index)) {}

ClipSound::Reader::Reader(const ClipSound& sound) : sound(sound) {
    if (sound.mp3) mp3.emplace(*sound.mp3, sound.index);
}

void ClipSound::Reader::Seek(std::int64_t frame) {
    // Keeps next within the sound, or the count left in Read could go negative and wrap to a huge
    // size.
    next = std::clamp<std::int64_t>(frame, 0, sound.FrameCount());
    if (mp3) mp3->Seek(next);
}

std::size_t ClipSound::Reader::Read(std::span<PcmFrame> frames) {
    if (mp3) return mp3->Read(frames);
    const auto count = static_cast<std::size_t>(std::min<std::int64_t>(std::ssize(frames), sound.FrameCount() - next));
    for (std::size_t i = 0; i < count; ++i) frames[i] = sound.whole.At(next++);
    return count;
}
