/*
 * Builds, reads, compares and writes JSON values. The scalar holds either a plain value or a tag
 * for array or object, while items holds the children; in an object keys[i] names items[i], and an
 * array leaves keys empty. The typed reads check the kind and end in Fail on a mismatch, which
 * chooses the exception by whether the value has an origin. Dump walks the tree depth first and
 * appends to a single string.
 */
#include "engine/base/Json.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace zv {
namespace {

void DumpString(const std::string& text, std::string& out) {
    constexpr std::u32string_view kEscaped = U"\"\\\n\r\t";
    out += '"';
    for (const char32_t letter : DecodeUtf8(text)) {
        if (const std::size_t escape = kEscaped.find(letter); escape != kEscaped.npos) {
            // The position in kEscaped picks the letter at the same position here: a line feed is
            // at 2, which gives n.
            out += {'\\', "\"\\nrt"[escape]};
        } else if (letter >= ' ' && letter <= '~') {
            out += char(letter);
        } else if (letter <= 0xFFFF) {
            out += fmt::format("\\u{:04x}", unsigned(letter));
        } else {
            const unsigned beyond = letter - 0x10000;
            out += fmt::format("\\u{:04x}\\u{:04x}", 0xD800 + (beyond >> 10), 0xDC00 + (beyond & 0x3FF));
        }
    }
    out += '"';
}

std::string DumpNumber(double number) {
    // These are written with their quotes, as strings, and Double turns the same three texts back
    // into numbers.
    if (std::isnan(number)) return R"("NaN")";
    if (std::isinf(number)) return number > 0 ? R"("Infinity")" : R"("-Infinity")";
    const std::string text = fmt::format("{}", number);
    // The added .0 keeps a whole double a double when it is read again: 3 would come back as an
    // integer, 3.0 does not.
    return text.find_first_of(".e") == text.npos ? text + ".0" : text;
}

// The double that prints as the float does: 0.1 and not 0.10000000149011612.
double Widen(float number) {
    char text[32];
    const char* end = std::to_chars(std::begin(text), std::end(text), number).ptr;
    // The plain conversion stands if the text cannot be parsed, since from_chars then leaves its
    // target alone.
    double wide = number;
    std::from_chars(text, end, wide);
    return wide;
}

const Json* Present(const Json* member) {
    return member && !member->IsNull() ? member : nullptr;
}

}  // namespace

Json::Json(float number) : scalar(Widen(number)) {}

Json Json::Array() {
    Json array;
    array.scalar = ArrayTag{};
    return array;
}

Json Json::Object() {
    Json object;
    object.scalar = ObjectTag{};
    return object;
}

Json& Json::Set(std::string key, Json value) {
    if (IsNull()) scalar = ObjectTag{};
    if (!IsObject()) Fail("expected an object");
    if (Json* member = Find(key)) {
        *member = std::move(value);
    } else {
        // Both vectors grow together, so that an index in one still fits the other. A replaced
        // member keeps its old place in the order.
        keys.push_back(std::move(key));
        items.push_back(std::move(value));
    }
    return *this;
}

Json& Json::Push(Json value) {
    if (IsNull()) scalar = ArrayTag{};
    if (!IsArray()) Fail("expected an array");
    items.push_back(std::move(value));
    return *this;
}

void Json::Erase(std::string_view key) {
    const auto found = std::ranges::find(keys, key);
    if (found == keys.end()) return;
    // The item goes first, because erasing from keys makes found invalid and the index is computed
    // from it.
    items.erase(items.begin() + (found - keys.begin()));
    keys.erase(found);
}

std::string Json::Dump() const {
    std::string out;
    DumpTo(out);
    return out;
}

void Json::DumpTo(std::string& out) const {
    if (IsNull()) {
        out += "null";
    } else if (IsBool()) {
        out += Bool() ? "true" : "false";
    } else if (IsNumber()) {
        out += Holds<double>() ? DumpNumber(Double()) : std::to_string(Int64());
    } else if (IsString()) {
        DumpString(String(), out);
    } else {
        out += IsObject() ? '{' : '[';
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0) out += ',';
            if (IsObject()) {
                DumpString(keys[i], out);
                out += ':';
            }
            items[i].DumpTo(out);
        }
        out += IsObject() ? '}' : ']';
    }
}

bool Json::Bool() const {
    if (!IsBool()) Fail("expected true or false");
    return std::get<bool>(scalar);
}

// Goes through Int64, so 3.0 is accepted as 3 while 3.5 throws.
int Json::Int() const {
    if (!std::in_range<int>(Int64())) Fail("the number is out of range");
    return int(Int64());
}

std::int64_t Json::Int64() const {
    if (Holds<std::int64_t>()) return std::get<std::int64_t>(scalar);
    // Beyond 2^53 a double can no longer hold every whole number, so its value may already be
    // rounded. NaN fails the trunc comparison, as it differs from itself, and infinity fails this
    // limit.
    constexpr double kLargestExact = 0x1p53;
    const double* number = std::get_if<double>(&scalar);
    if (!number || std::trunc(*number) != *number || std::abs(*number) > kLargestExact) Fail("expected a whole number");
    return std::int64_t(*number);
}

float Json::Float() const {
    const double number = Double();
    // An infinity that was meant as such passes; a finite number too large for a float, such as
    // 1e300, throws instead of turning into one.
    if (std::isfinite(number) && std::isinf(float(number))) Fail("the number is out of range");
    return float(number);
}

double Json::Double() const {
    if (Holds<double>()) return std::get<double>(scalar);
    if (Holds<std::int64_t>()) return double(std::get<std::int64_t>(scalar));
    // IsNumber is false for these three texts even though they can be read as numbers here.
    if (*this == Json("NaN")) return std::numeric_limits<double>::quiet_NaN();
    if (*this == Json("Infinity")) return std::numeric_limits<double>::infinity();
    if (*this == Json("-Infinity")) return -std::numeric_limits<double>::infinity();
    Fail("expected a number");
}

const std::string& Json::String() const {
    if (!IsString()) Fail("expected a text");
    return std::get<std::string>(scalar);
}

Vec2 Json::AsVec2() const {
    if (!IsArray() || Size() != 2) Fail("expected [x, y]");
    return {items[0].Float(), items[1].Float()};
}

Color Json::AsColor() const {
    const std::optional<Color> color = Color::Parse(String());
    if (!color) Fail("'" + String() + "' is not a colour");
    return *color;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = Find(key);
    if (!member) Fail(fmt::format("'{}' is missing", key));
    return *member;
}

// Works on an object too, where it gives the value at that place in the key order.
const Json& Json::operator[](std::size_t index) const {
    if (index >= items.size()) Fail(fmt::format("entry {} is missing", index));
    return items[index];
}

// A linear search over the keys. The pointer leads into items, so adding or erasing entries of
// this value can invalidate it.
const Json* Json::Find(std::string_view key) const {
    const auto found = std::ranges::find(keys, key);
    return found == keys.end() ? nullptr : &items[found - keys.begin()];
}

Json* Json::Find(std::string_view key) {
    // Casting const away is allowed here because this overload is called on a value that is not
    // const.
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

bool Json::Get(std::string_view key, bool fallback) const {
    const Json* member = Present(Find(key));
    return member ? member->Bool() : fallback;
}

int Json::Get(std::string_view key, int fallback) const {
    const Json* member = Present(Find(key));
    return member ? member->Int() : fallback;
}

float Json::Get(std::string_view key, float fallback) const {
    const Json* member = Present(Find(key));
    return member ? member->Float() : fallback;
}

// Without this overload a literal fallback would choose the bool version, as a pointer converts to
// bool more readily than to std::string.
std::string Json::Get(std::string_view key, const char* fallback) const {
    return Get(key, std::string(fallback));
}

std::string Json::Get(std::string_view key, const std::string& fallback) const {
    const Json* member = Present(Find(key));
    return member ? member->String() : fallback;
}

// Builds the path from the outside in. The top value gives an empty text, its member cars gives
// "cars", the entry below it "cars[3]" and that entry's member "cars[3].name".
std::string Json::Origin::Field() const {
    if (!container) return "";
    std::string field = container->Field();
    if (inArray) return field + fmt::format("[{}]", index);
    return (field.empty() ? field : field + ".") + key;
}

void Json::Fail(const std::string& problem) const {
    if (origin) throw AssetError(fmt::format("{}:{}: {}: {}", *origin->file, origin->line, origin->Field(), problem));
    throw JsonError(problem);
}

// An integer and a double are compared by value, so 1 equals 1.0. Key order counts: two objects
// with the same members in a different order are unequal. The origin is ignored.
bool Json::operator==(const Json& other) const {
    if (IsNumber() && other.IsNumber() && scalar.index() != other.scalar.index()) return Double() == other.Double();
    return scalar == other.scalar && keys == other.keys && items == other.items;
}

}  // namespace zv
