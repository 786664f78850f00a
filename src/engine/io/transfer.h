// The work behind a WebRequest.
#pragma once

#include <cstdint>

#include "base/files.h"

struct TransferProgress {
    std::uint64_t received = 0;
    // 0 while unknown.
    std::uint64_t expected = 0;
    Bytes body;
};

// Destroying a transfer aborts it.
class Transfer {
public:
    static constexpr std::uint64_t largestBodyInMemory = 512 << 20;

    virtual ~Transfer() = default;

    // Does what can be done without waiting. True once it has succeeded; throws when it has failed.
    virtual bool Advance(TransferProgress& progress) = 0;
};
