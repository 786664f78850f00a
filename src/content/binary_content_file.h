// The decrypted MIDI file of a content file: its tracks' events, and all of them merged in time order.
#pragma once

#include <optional>

#include "content/binary_content_records.h"

namespace Velmora::Synth::BinaryContent {

class BinaryContentFile {
public:
    // Throws std::runtime_error "Midi Failed to Load!", with the cause nested in it.
    explicit BinaryContentFile(ByteView bytes);

    const BinaryContentHeader& MidiHeader() const { return mheader; }
    const std::vector<BinaryContentTrack>& Tracks() const { return tracks; }

    std::uint32_t BPM() const { return mpqn == 0 ? 0 : microsPerMinute / mpqn; }
    std::uint32_t MicroSecondsPerQuarterNote() const { return mpqn; }
    void SetMicroSecondsPerQuarterNote(std::uint32_t micros) { mpqn = micros; }

    // A file with fewer than two tracks has nothing to combine, and no combined track.
    void CombineTracks();
    const BinaryContentTrack* CombinedTrack();

    // From the combined track when there is one and the original order is not required.
    BinaryContentEvents GetAllMidiEventsofType(MidiChannelEvent eventChannelType, MidiMetaEvent eventMetaType,
                                               bool isRequireOriginal) const;

    // Throws std::runtime_error for a number that is cut off or longer than four bytes.
    static std::uint32_t ReadDeltaTime(ByteView data, std::size_t currentIndex, int& numOfBytes);
    static std::uint8_t GetChannel(std::uint8_t statusByte) { return statusByte & 0x0F; }

private:
    static constexpr std::uint32_t microsPerMinute = 60'000'000;

    void LoadStream(ByteView bytes);

    std::uint32_t mpqn = 500'000;
    BinaryContentHeader mheader;
    std::vector<BinaryContentTrack> tracks;
    std::optional<BinaryContentTrack> combinedTrack;
};

}  // namespace Velmora::Synth::BinaryContent
