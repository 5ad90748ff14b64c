// One-time texts that tie an identity token to the request for it.
#pragma once

#include <string>
#include <string_view>

namespace zv::RandomNonce {

std::string GenerateRandomString(int length);                           // From the system's secure source.
std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);  // 64 lower-case hexadecimal digits.

}  // namespace zv::RandomNonce
