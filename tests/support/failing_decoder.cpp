/*
 * Takes the place of mpg123_feed and fails in the way that the living FailingDecoder asks for, or
 * passes the call on when there is none. The atomic pointer makes the choice visible to decoding
 * threads.
 */
#include "support/failing_decoder.h"

#include <atomic>
#include <new>
#include <system_error>

#include <mpg123.h>

namespace {

std::atomic<const FailingDecoder*> activeDecoder = nullptr;

// Has no base class, so a handler for std::exception misses it and only catch (...) or its own
// type catches it.
struct FailureOfNoKnownKind {};

}  // namespace

FailingDecoder::FailingDecoder(Failure failure) : failure(failure) {
    // There is one slot, so two of these must not overlap.
    activeDecoder = this;
}

FailingDecoder::~FailingDecoder() {
    activeDecoder = nullptr;
}

extern "C" {

int __real_mpg123_feed(mpg123_handle* handle, const unsigned char* input, size_t size);

int __wrap_mpg123_feed(mpg123_handle* handle, const unsigned char* input, size_t size) {
    const FailingDecoder* decoder = activeDecoder;
    if (!decoder) return __real_mpg123_feed(handle, input, size);
    switch (decoder->failure) {
        case FailingDecoder::Failure::RefusesInput:
            // The library's own refusal, with its own message.
            return __real_mpg123_feed(handle, nullptr, size);
        case FailingDecoder::Failure::OutOfMemory: throw std::bad_alloc();
        case FailingDecoder::Failure::SystemError: throw std::system_error(std::make_error_code(std::errc::io_error));
        case FailingDecoder::Failure::OfNoKnownKind: throw FailureOfNoKnownKind();
    }
    return MPG123_ERR;
}

}  // extern "C"
