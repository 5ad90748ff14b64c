/*
 * Trims, splits, recases, encodes and parses UTF-8 text. Case changes and character counts go
 * through `DecodeUtf8`, which steps with `DecodeOne`; `FirstChars` uses the same step to cut
 * between characters. The number parsers share `ParseNumber`, which accepts a text only as a
 * whole, and report failure as an empty optional. Characters here are code points, not bytes or
 * what a reader sees as one letter.
 */
#include "engine/base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zv {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// A run of capitals whose small letters lie a fixed distance further on.
struct CaseRange {
    char32_t first, last, distance;
};
// The Latin run breaks at U+00D7, the multiplication sign, which has no small form. The case loops
// do not stop at a match, so a shifted letter must not land in a later range.
constexpr CaseRange kCapitals[] = {
    {U'A', U'Z', 32}, {U'À', U'Ö', 32}, {U'Ø', U'Þ', 32}, {U'Ѐ', U'Џ', 80}, {U'А', U'Я', 32}};

// Needs `at` inside the text and moves it by at least one byte, so loops over it end. After a bad
// sequence only the lead byte is consumed, and decoding resumes at the next one.
char32_t DecodeOne(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    const std::size_t more = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (more == 0 || at + more > text.size()) return kReplacement;

    // The mask keeps the lead's payload bits. For the bytes E2 82 AC the code grows from 0x2 to
    // 0x82 to 0x20AC, the euro sign.
    char32_t code = lead & (0x3F >> more);
    for (const char next : text.substr(at, more)) {
        if ((next & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (next & 0x3F);
    }
    // Rejects codes written with more bytes than they need, such as C0 80 for zero, along with
    // surrogates and values beyond Unicode.
    constexpr char32_t kLowestOfLength[] = {0, 0x80, 0x800, 0x10000};
    if (code < kLowestOfLength[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kReplacement;
    at += more;
    return code;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` refuses a leading plus, so one is dropped; "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover characters fail, as in "12px", and so do empty text and values out of range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// The result points into the caller's text, which must outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t to = std::min(text.find_first_of(separators, from), text.size());
        if (const std::string_view piece = Trim(text.substr(from, to - from)); !piece.empty()) pieces.emplace_back(piece);
        from = to + 1;
    }
    return pieces;
}

std::string Replace(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    // Continues behind the inserted text, so replacing "a" with "aa" ends.
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string ToLower(std::string_view text) {
    // Pure ASCII skips decoding. Other text is decoded and encoded again, which turns bad bytes
    // into U+FFFD.
    if (std::ranges::all_of(text, [](char letter) { return static_cast<unsigned char>(letter) < 0x80; })) {
        std::string lower(text);
        for (char& letter : lower) letter = letter >= 'A' && letter <= 'Z' ? char(letter + 32) : letter;
        return lower;
    }
    std::u32string letters = DecodeUtf8(text);
    for (char32_t& letter : letters) {
        for (const auto [first, last, distance] : kCapitals) {
            if (letter >= first && letter <= last) letter += distance;
        }
    }
    return EncodeUtf8(letters);
}

std::string ToUpper(std::string_view text) {
    std::u32string letters = DecodeUtf8(text);
    for (char32_t& letter : letters) {
        for (const auto [first, last, distance] : kCapitals) {
            if (letter >= first + distance && letter <= last + distance) letter -= distance;
        }
    }
    // The sharp s has no entry in the ranges and becomes two letters, so the result can have more
    // characters than the input.
    return Replace(EncodeUtf8(letters), "ß", "SS");
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string letters;
    for (std::size_t at = 0; at < text.size();) letters += DecodeOne(text, at);
    return letters;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t code : text) {
        int more = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // The lead byte carries the length mark and the top bits; the loop below adds six bits per
        // byte, highest first.
        bytes += char(kLeadBits[more] | code >> (6 * more));
        while (more-- > 0) bytes += char(0x80 | (code >> (6 * more) & 0x3F));
    }
    return bytes;
}

int CharCount(std::string_view text) {
    return int(DecodeUtf8(text).size());
}

// Bad bytes count as one character each and are copied unchanged. A count of zero or less gives an
// empty string.
std::string FirstChars(std::string_view text, int count) {
    std::size_t end = 0;
    while (count-- > 0 && end < text.size()) DecodeOne(text, end);
    return std::string(text.substr(0, end));
}

std::string ToString(float value) {
    return fmt::format("{}", value + 0.0f);  // The sum turns -0 into 0.
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

// Peels off brackets, then one sign, then one currency mark, trimming after each. The order
// decides what is accepted: "-$3" reads as -3, while "$-3" still has its sign at the end and
// fails.
std::optional<float> ParseLenientFloat(std::string_view text) {
    std::string_view rest = Trim(text);
    bool negative = false;
    const auto strip = [&rest](std::string_view affix, bool atEnd) {
        const bool found = atEnd ? rest.ends_with(affix) : rest.starts_with(affix);
        if (found) rest = Trim(atEnd ? rest.substr(0, rest.size() - affix.size()) : rest.substr(affix.size()));
        return found;
    };
    if (rest.starts_with('(') && strip(")", true)) {
        strip("(", false);
        negative = true;
    }
    for (const std::string_view sign : {"-", "+"}) {
        if (strip(sign, false) || strip(sign, true)) {
            // Flips rather than sets, so "(-3)" gives 3.
            negative = negative != (sign == "-");
            break;
        }
    }
    for (const std::string_view currency : {"$", "\u00a4"}) {
        if (strip(currency, false) || strip(currency, true)) break;
    }
    std::string digits;
    bool pointSeen = false;
    for (const char c : rest) {
        // Group sizes are not checked: "1,234.5" gives 1234.5 and "1,2" gives 12. A leading comma,
        // or one after the point, stays and makes the parse fail.
        if (c == ',' && !pointSeen && !digits.empty()) continue;  // Thousands, only in front of the point.
        pointSeen = pointSeen || c == '.';
        digits += c;
    }
    // One sign was already taken, and `ParseFloat` would accept a second, as in "--3".
    if (digits.empty() || digits.front() == '-' || digits.front() == '+') return std::nullopt;
    const std::optional<float> value = ParseFloat(digits);
    // `from_chars` also reads "inf" and "nan".
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return negative ? -*value : *value;
}

int CompareVersions(std::string_view a, std::string_view b) {
    std::vector<std::string> left = Split(a, "."), right = Split(b, ".");
    const std::size_t length = std::max(left.size(), right.size());
    // The shorter version is padded with empty parts, which read as 0 like any part that is not a
    // number, so "1.2" equals "1.2.0".
    left.resize(length);
    right.resize(length);
    for (std::size_t i = 0; i < length; ++i) {
        const int x = ParseInt(left[i]).value_or(0), y = ParseInt(right[i]).value_or(0);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

}  // namespace zv
