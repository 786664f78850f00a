// One track of a MIDI file: its messages in file order.
#pragma once

#include <memory>
#include <vector>

#include "smf/midi_message.h"

namespace Smf {

using MidiMessages = std::vector<std::unique_ptr<IMidiMessage>>;

struct MidiTrack {
    static constexpr int grid = 16;

    MidiMessages messages;
    std::int64_t totalTicks = 0;
    std::string name;
    float bpm = 0;  // Set on a file's note track alone.

    template <class Kind>
    std::vector<const Kind*> MessagesOf() const {
        std::vector<const Kind*> found;
        for (const auto& message : messages) {
            if (const Kind* wanted = message->As<Kind>()) found.push_back(wanted);
        }
        return found;
    }
};

}  // namespace Smf
