/*
 * Decrypts a content file in memory with OpenSSL. DeCryptContentFile hashes the password with
 * SHA-256 and passes the digest to AES_Decrypt, which stretches it with the salt into a key and an
 * IV and then runs the cipher over the whole input. A failing step throws, so no partial plaintext
 * is returned.
 */
#include "content/crypto_helper.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <utility>

#include <openssl/evp.h>
#include <openssl/sha.h>

namespace Velmora::Content::CryptoHelper {

namespace {

constexpr int keyLength = 32;
constexpr int blockLength = 16;
// Part of the file format: another count derives another key, and existing files no longer
// decrypt.
constexpr int derivationRounds = 1000;

using KeyThenIv = std::array<std::uint8_t, keyLength + blockLength>;

void Require(bool condition, const char* failure) {
    if (!condition) throw std::runtime_error(failure);
}

// One derivation yields 48 bytes: the first 32 are the key and the last 16 the IV.
KeyThenIv Derive(ByteView password, ByteView salt) {
    KeyThenIv derived{};
    Require(PKCS5_PBKDF2_HMAC_SHA1(reinterpret_cast<const char*>(password.data()), password.size(), salt.data(),
                                   salt.size(), derivationRounds, derived.size(), derived.data()),
            "The content key cannot be derived");
    return derived;
}

}  // namespace

Bytes DeCryptContentFile(ByteView bytes, const GlobalKey& key) {
    std::array<std::uint8_t, SHA256_DIGEST_LENGTH> digest{};
    SHA256(AsBytes(key.password).data(), key.password.size(), digest.data());
    return AES_Decrypt(bytes, digest, key.salt);
}

Bytes AES_Decrypt(ByteView bytesToBeDecrypted, ByteView passwordBytes, ByteView salt) {
    if (bytesToBeDecrypted.empty()) return {};
    // OpenSSL may need a block more than the input while decrypting, and it takes lengths as int.
    const std::size_t room = bytesToBeDecrypted.size() + blockLength;
    Require(std::in_range<int>(room), "The content file is too large");

    const KeyThenIv derived = Derive(passwordBytes, salt);
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Require(cipher && EVP_DecryptInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, derived.data(), &derived[keyLength]),
            "The cipher is not available");

    Bytes plain(room);
    int bodyLength = 0;
    int tailLength = 0;
    // The first call must come first, as it sets bodyLength, where the tail is written. The second
    // checks the padding of the last block.
    Require(EVP_DecryptUpdate(cipher.get(), plain.data(), &bodyLength, bytesToBeDecrypted.data(),
                              bytesToBeDecrypted.size()) &&
                EVP_DecryptFinal_ex(cipher.get(), plain.data() + bodyLength, &tailLength),
            "The content file does not decrypt: it is damaged, or the key is wrong");
    // Drops the padding: 32 encrypted bytes leave 16 to 31.
    plain.resize(bodyLength + tailLength);
    return plain;
}

}  // namespace Velmora::Content::CryptoHelper
