/*
 * Turns JSON text into a Json tree from the events of nlohmann's parser. Scalars go straight to
 * Place, while Open pushes a container on a stack and Close pops it and gives it to Place, which
 * adds it to the container now on top or makes it the root. For an asset, Stamp notes the file,
 * line and surrounding container on the way. When just the top level is wanted, nested containers
 * are counted in skipped instead of being built.
 */
#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace zv {
namespace {

constexpr std::size_t kDeepestNesting = 100;  // Keeps a hostile file from overflowing the stack.

// Feeds the parser and counts the lines up to the last thing it has read.
struct LineCounter {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char& operator*() const { return *at; }
    bool operator==(const LineCounter& other) const { return at == other.at; }
    LineCounter& operator++() {
        // A number is only over once the next character is read, so a line end counts one character late.
        if (std::exchange(afterLineEnd, *at++ == '\n')) ++*line;
        return *this;
    }

    const char* at;
    // A pointer, because the parser copies its iterators and the copies must share one count. The
    // end iterator has null here, as it is compared but never advanced.
    int* line;
    bool afterLineEnd = false;
};

}  // namespace

class JsonReader : public nlohmann::json_sax<nlohmann::json> {
public:
    // With a file name, comments are allowed and values remember where they came from.
    static Json Read(std::string_view text, std::string file, bool topOnly = false) {
        JsonReader reader;
        reader.topOnly = topOnly;
        if (!file.empty()) reader.file = std::make_shared<const std::string>(std::move(file));
        // The returned flag can be ignored: bad syntax reaches parse_error, which throws. The
        // first true refuses further text after the value, the last argument allows comments.
        nlohmann::json::sax_parse(LineCounter{text.data(), &reader.line}, LineCounter{text.data() + text.size(), nullptr},
                                  &reader, nlohmann::json::input_format_t::json, true, reader.file != nullptr);
        return std::move(reader.root);
    }

    bool null() override { return Place({}); }
    bool boolean(bool flag) override { return Place(flag); }
    bool number_integer(std::int64_t number) override { return Place(number); }
    bool number_unsigned(std::uint64_t number) override {
        // A number above the int64 range becomes a double and may lose its last digits.
        return Place(std::in_range<std::int64_t>(number) ? Json(std::int64_t(number)) : Json(double(number)));
    }
    bool number_float(double number, const std::string&) override { return Place(number); }
    bool string(std::string& text) override { return Place(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool key(std::string& name) override {
        if (!skipped) open.back().key = std::move(name);
        return true;
    }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        const std::string what = error.what();
        Fail(what.substr(what.find("] ") + 2));  // Without the library's error code.
    }

private:
    struct Container {
        Json value;
        std::string key;  // Of the member being read.
    };

    [[noreturn]] void Fail(const std::string& problem) const {
        if (!file) throw JsonError(problem);
        throw AssetError(fmt::format("{}:{}: {}", *file, line, problem));
    }

    void Stamp(Json& value) const {
        // A container is stamped when it opens and reaches Place again when it closes. Keeping the
        // first origin makes its line that of the opening bracket, and the same origin that its
        // children point to.
        if (!file || value.origin) return;
        Json::Origin origin{.file = file, .line = line};
        if (!open.empty()) {
            const Container& around = open.back();
            origin.container = around.value.origin;
            origin.inArray = around.value.IsArray();
            if (origin.inArray) {
                // The value is not in the array yet, so the size is the index it will get: 2 for
                // the third item.
                origin.index = around.value.Size();
            } else {
                origin.key = around.key;
            }
        }
        value.origin = std::make_shared<const Json::Origin>(std::move(origin));
    }

    bool Place(Json value) {
        if (skipped) return true;
        Stamp(value);
        if (open.empty()) {
            root = std::move(value);
        } else if (Container& around = open.back(); around.value.IsArray()) {
            around.value.Push(std::move(value));
        } else {
            // When a key appears twice the later value wins, as Set replaces the earlier one.
            around.value.Set(around.key, std::move(value));
        }
        return true;
    }

    bool Open(Json container) {
        // Skipped containers count too, since the limit is on the nesting of the text: 100 may be
        // open at once, and the next one fails.
        if (open.size() + skipped >= kDeepestNesting) Fail("nested too deeply");
        // In {"a": 1, "b": {"c": [2]}} the outer object is built, b raises skipped to 1 and c to
        // 2, and their ends bring it back to 0. The result holds a alone.
        if (skipped || (topOnly && !open.empty())) {
            ++skipped;
            return true;
        }
        // Stamped before the push, while the top of the stack is still the parent.
        Stamp(container);
        open.push_back({std::move(container), {}});
        return true;
    }

    bool Close() {
        if (skipped) {
            --skipped;
            return true;
        }
        // The container must leave the stack before Place runs, or it would be added to itself and
        // not to its parent.
        Json done = std::move(open.back().value);
        open.pop_back();
        return Place(std::move(done));
    }

    std::shared_ptr<const std::string> file;  // Shared by the origins of all its values.
    int line = 1;
    bool topOnly = false;
    std::size_t skipped = 0;  // Containers open below the top, read but left out.
    std::vector<Container> open;
    Json root;
};

Json Json::Parse(std::string_view text) {
    // The empty name leaves file null, so comments are refused, values get no origin and errors
    // are thrown as JsonError.
    return JsonReader::Read(text, "");
}

Json Json::LoadAsset(const std::filesystem::path& file) {
    return JsonReader::Read(ReadAsset(file), file.string());
}

Json Json::LoadAssetTop(const std::filesystem::path& file) {
    return JsonReader::Read(ReadAsset(file), file.string(), true);
}

}  // namespace zv
