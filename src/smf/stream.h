// Bytes in memory that are read or written from front to back.
#pragma once

#include <algorithm>
#include <stdexcept>

#include "base/files.h"

namespace Smf {

struct InvalidDataException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Never reads beyond its bytes, whatever length a file declares.
class InputStream {
public:
    explicit InputStream(ByteView bytes) : bytes(bytes) {}

    std::size_t Position() const { return position; }
    std::size_t Remaining() const { return bytes.size() - position; }
    bool AtEnd() const { return Remaining() == 0; }
    // Zero at the end.
    std::uint8_t Peek() const { return AtEnd() ? 0 : bytes[position]; }

    // The next `count` bytes, or as many as remain.
    ByteView Take(std::size_t count) {
        const ByteView taken = bytes.subspan(position, std::min(count, Remaining()));
        position += taken.size();
        return taken;
    }

private:
    ByteView bytes;
    std::size_t position = 0;
};

using OutputStream = Bytes;

}  // namespace Smf
