// Decrypts content files: whole MIDI files under AES-256-CBC, with no header and no stored IV.
#pragma once

#include <string>

#include "base/files.h"

namespace Velmora::Content {

// What the content files in use were encrypted with. The game keeps it in its settings.
struct GlobalKey {
    std::string password;
    Bytes salt;

    const std::string& GetMidiKey() const { return password; }
};

namespace CryptoHelper {

// Both throw std::runtime_error when the key is wrong or the file is damaged.
Bytes DeCryptContentFile(ByteView bytes, const GlobalKey& key);
Bytes AES_Decrypt(ByteView bytesToBeDecrypted, ByteView passwordBytes, ByteView salt);

}  // namespace CryptoHelper

}  // namespace Velmora::Content
