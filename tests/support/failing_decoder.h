// Makes the MP3 decoder fail as it takes in input, on whichever thread it decodes. The linker routes that call here
// (tests/CMakeLists.txt).
#pragma once

class FailingDecoder {
public:
    // The decoder refuses the input, or it meets one of the failures that any work on the heap or the disk can meet,
    // or one of no standard kind.
    enum class Failure { RefusesInput, OutOfMemory, SystemError, OfNoKnownKind };

    // While this lives, every decoder fails so as it is given input.
    explicit FailingDecoder(Failure failure);
    FailingDecoder(const FailingDecoder&) = delete;
    FailingDecoder& operator=(const FailingDecoder&) = delete;
    ~FailingDecoder();

    const Failure failure;
};
