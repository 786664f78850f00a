// The one MP3 decoder: what is played and what is analysed are the same samples. Safe to call on any thread.
#pragma once

#include <filesystem>
#include <functional>

#include "base/files.h"
#include "engine/audio/pcm.h"

// Told the share of the input that is done, in [0, 1], many times a second. Answering false cancels the decoding.
using DecodeProgress = std::function<bool(float)>;

// Longer sound is refused, so that a small hostile file cannot fill the memory.
constexpr int longestAudioMinutes = 20;

// Damaged stretches are skipped; a cancelled decoding gives empty sound. Throws std::runtime_error for input that
// cannot be read, holds no MPEG audio or is too long.
Pcm DecodeMp3(ByteView content, const DecodeProgress& progress = {});
Pcm DecodeMp3File(const std::filesystem::path& path, const DecodeProgress& progress = {});
