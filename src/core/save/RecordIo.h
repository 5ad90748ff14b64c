// Records to and from JSON. A record lists its keys once, in a `Keys(io, record)` that serves both directions.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace zv {

// Writes straight into the text: a full garage has thousands of values, and it is saved between two frames.
class RecordWriter {
public:
    template <class T>
    void operator()(std::string_view key, const T& value) {
        Separate();
        text.append("\"").append(key).append("\":");
        Write(value);
    }
    template <class T>
    void operator()(std::string_view key, const std::optional<T>& value) {
        if (value) (*this)(key, *value);
    }
    // A key that the format has but nothing reads.
    template <class T>
    void Unused(std::string_view key, const T& blank) {
        (*this)(key, blank);
    }

    void Write(bool flag) { text += flag ? "true" : "false"; }
    void Write(const std::string& string) { text += Json(string).Dump(); }
    void Write(float number) {
        if (std::isfinite(number)) {
            WriteNumber(number);
        } else {
            text += Json(number).Dump();
        }
    }
    template <class T>
    void Write(const std::vector<T>& list) {
        text += '[';
        for (const T& item : list) {
            Separate();
            Write(item);
        }
        text += ']';
    }
    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_class_v<T>) {
            text += '{';
            Keys(*this, const_cast<T&>(value));  // Only read, in this direction.
            text += '}';
        } else {
            WriteNumber(static_cast<int>(value));
        }
    }

    std::string text;

private:
    void Separate() {
        if (text.back() != '{' && text.back() != '[') text += ',';
    }
    template <class Number>
    void WriteNumber(Number number) {
        char digits[32];
        text.append(digits, std::to_chars(digits, std::end(digits), number).ptr);
    }
};

// A missing or null value keeps its default, an unknown key is ignored, and a wrong type throws `JsonError`.
// A save may have been edited, or come from a cloud copy that anyone signed in could write: whole numbers are brought
// into range, and a text longer than any the game writes is cut, so that one odd value never costs the whole game.
class RecordReader {
public:
    static constexpr int kLongestText = 256;  // Characters; names, versions and dates are far shorter.

    template <class T>
    void operator()(std::string_view key, T& value) const {
        if (const Json* member = object.Find(key)) Read(*member, value);
    }
    template <class T>
    void Unused(std::string_view, const T&) const {}

    template <class T>
    static void Read(const Json& json, T& value) {
        if (!json.IsNull()) ReadPresent(json, value);
    }

private:
    explicit RecordReader(const Json& members) : object(members) {}

    static void ReadPresent(const Json& json, bool& flag) { flag = json.Bool(); }
    static void ReadPresent(const Json& json, std::string& string) {
        const std::string& read = json.String();
        if (read.size() <= std::size_t(kLongestText)) {
            string = read;
            return;
        }
        string = FirstChars(read, kLongestText);
        if (string.size() < read.size()) Log::Warn("A text of {} bytes in a save is cut to {} characters", read.size(), kLongestText);
    }
    static int WholeNumber(const Json& json) {
        const double read = json.Double();
        if (std::isnan(read) || std::trunc(read) != read) json.Fail("expected a whole number");
        return static_cast<int>(std::clamp(read, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
    }
    // The shortest form of the largest float reads as slightly more than it, and nothing in a save can use a NaN.
    static void ReadPresent(const Json& json, float& number) {
        constexpr double kLargest = std::numeric_limits<float>::max();
        const double read = json.Double();
        number = std::isnan(read) ? 0 : static_cast<float>(std::clamp(read, -kLargest, kLargest));
    }
    template <class T>
    static void ReadPresent(const Json& json, std::optional<T>& value) {
        ReadPresent(json, value.emplace());
    }
    template <class T>
    static void ReadPresent(const Json& json, std::vector<T>& list) {
        if (!json.IsArray()) json.Fail("expected an array");
        list.clear();
        for (const Json& entry : json) {
            T item{};
            Read(entry, item);
            list.push_back(std::move(item));
        }
    }
    template <class T>
    static void ReadPresent(const Json& json, T& value) {
        if constexpr (std::is_class_v<T>) {
            if (!json.IsObject()) json.Fail("expected an object");
            RecordReader members(json);
            Keys(members, value);
        } else {
            value = static_cast<T>(WholeNumber(json));
        }
    }

    const Json& object;
};

}  // namespace zv
