// The key of the content files, from the packaged settings "content.password" and "content.salt" (in hexadecimal).
#pragma once

#include "content/crypto_helper.h"

// Throws std::runtime_error when the salt is not hexadecimal.
Velmora::Content::GlobalKey ContentKey();
