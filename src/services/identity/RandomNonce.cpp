/*
 * Draws random text from a fixed alphabet with libsodium, and hashes text to hexadecimal.
 */
#include "services/identity/RandomNonce.h"

#include <fmt/format.h>
#include <sodium.h>

#include <stdexcept>

namespace zv::RandomNonce {

std::string GenerateRandomString(int length) {
    constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    // Checked before the string is sized, where a negative length would turn into a huge one.
    if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");
    std::string nonce(length, ' ');
    // Picks an index below the alphabet's size without the bias of a plain modulo.
    for (char& letter : nonce) letter = kAlphabet[randombytes_uniform(kAlphabet.size())];
    return nonce;
}

std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(rawNonce.data()), rawNonce.size());
    // Pads each byte to two digits, so 10 becomes "0a" and the length stays fixed.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace zv::RandomNonce
