// The bytes of a save file: the player record as one [MS-NRBF] stream, and nothing else.
#pragma once

#include "base/files.h"
#include "data/records/user_data.h"

Bytes EncodeSave(const UserData& record);

// Throws ObjectGraph::FormatError, a std::runtime_error.
UserData DecodeSave(ByteView stream);
