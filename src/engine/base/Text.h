// Small helpers for UTF-8 text and for numbers as text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

std::string_view Trim(std::string_view text);
// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string> Split(std::string_view text, std::string_view separators);
std::string Replace(std::string text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);  // Latin and Cyrillic.
std::string ToUpper(std::string_view text);

std::u32string DecodeUtf8(std::string_view text);  // A bad byte becomes U+FFFD.
std::string EncodeUtf8(std::u32string_view text);
int CharCount(std::string_view text);
std::string FirstChars(std::string_view text, int count);

std::string ToString(float value);  // The shortest form that reads back the same: 5, 0.1.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
// As a form's number field reads a number: also "1,234.5", "(3)" and "3-" (negatives), "$3" or "¤3"; finite only.
std::optional<float> ParseLenientFloat(std::string_view text);

// Negative, zero or positive as the first version is older, the same or newer; "3.10" is newer than "3.9".
int CompareVersions(std::string_view a, std::string_view b);

}  // namespace zv
