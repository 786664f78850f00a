/*
 * Raises the error for using a Ref whose object is absent.
 */
#include "base/ref.h"

#include <stdexcept>

void ThrowAbsentObject() {
    throw std::logic_error("The object is absent or has been destroyed");
}
