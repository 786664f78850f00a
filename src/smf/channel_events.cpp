/*
 * Renders channel and system-exclusive messages as one-line text and turns a pitch bend back into
 * its data bytes. The numbers are printed raw, so channels count from 0.
 */
#include "smf/channel_events.h"

#include <fmt/core.h>

#include "smf/stream_extensions.h"

namespace Smf::Events {

std::string NoteOffEvent::PrettyString() const {
    return fmt::format("NoteOff: {} {} {}", channel, key, velocity);
}

std::string NoteOnEvent::PrettyString() const {
    return fmt::format("NoteOn: {} {} {}", channel, key, velocity);
}

std::string NotePressureEvent::PrettyString() const {
    return fmt::format("NotePressure: {} {} {}", channel, key, pressure);
}

std::string ControllerEvent::PrettyString() const {
    return fmt::format("Controller: {} {} {}", channel, controller, value);
}

std::string ProgramChgEvent::PrettyString() const {
    return fmt::format("ProgramChg: {} {}", channel, program);
}

std::string ChannelPressureEvent::PrettyString() const {
    return fmt::format("ChannelPressure: {} {}", channel, pressure);
}

std::string PitchBendEvent::PrettyString() const {
    return fmt::format("PitchBend: {} {}", channel, bend);
}

Bytes PitchBendEvent::Payload() const {
    Bytes payload;
    // The low byte goes first, undoing how the reader joined them: a bend of 0x4000 is written as
    // 00 40.
    StreamExtensions::WriteLE(payload, bend);
    return payload;
}

std::string SysexEvent::PrettyString() const {
    // Gives the size alone, as the data can be long.
    return fmt::format("Sysex: {} bytes", data.size());
}

}  // namespace Smf::Events
