/*
 * Looks up texts by key in the chosen language's table and then in the fallback's. The language
 * list is read once and shared, while the tables and the selection belong to the current runtime.
 * ReadAhead can load the fallback table on another thread; the first runtime to need strings takes
 * that result, and a later one reads the files itself unless ReadAhead was called again.
 */
#include "engine/locale/Locale.h"

#include <future>
#include <map>
#include <mutex>

#include "engine/Runtime.h"
#include "engine/base/Json.h"
#include "engine/storage/Files.h"

namespace zv::Locale {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

Table LoadTable(const Language& language) {
    Table table;
    for (const Path& file : ListFiles(AssetPath("strings") / language.code, ".json")) {
        const Json strings = Json::LoadAsset(file);
        for (const std::string& key : strings.Keys()) {
            const auto [entry, isNew] = table.emplace(key, strings[key].String());
            // Files have no precedence over one another, so a key may appear in only one of them.
            if (!isNew) strings[key].Fail("another file of this language has the same key");
        }
    }
    return table;
}

std::mutex readingMutex;
std::future<Table> readAhead;  // The fallback language's table, for the first runtime to take.

Table FallbackTable() {
    std::future<Table> taken;
    {
        const std::scoped_lock lock(readingMutex);
        // Moving the future out leaves `readAhead` invalid, so one result is taken once. The wait
        // in get() happens after the lock is released and does not hold up ReadAhead.
        taken = std::move(readAhead);
    }
    return taken.valid() ? taken.get() : LoadTable(Available().front());
}

struct Strings : System {
    const std::string* Find(std::string_view key) const {
        // `chosen` is empty until the first Select, so lookups then fall through to the fallback.
        for (const Table* table : {&chosen, &fallback}) {
            if (const auto found = table->find(key); found != table->end()) return &found->second;
        }
        return nullptr;
    }

    const Language* language = &Available().front();
    Table fallback = FallbackTable(), chosen;
    Event<> changed;
};

}  // namespace

const std::vector<Language>& Available() {
    // Never changed after loading, which keeps the Language pointers held by Strings valid. The
    // reading thread may get here first; initialisation of a local static is thread-safe.
    static const std::vector<Language> languages = [] {
        const Json list = Json::LoadAsset(AssetPath("strings/locales.json"));
        if (list.Size() == 0) list.Fail("needs at least one language");
        std::vector<Language> read;
        for (const Json& entry : list) read.push_back({entry["code"].String(), entry["name"].String()});
        return read;
    }();
    return languages;
}

void ReadAhead() {
    const std::scoped_lock lock(readingMutex);
    // A result still waiting is kept. The async policy forces a thread; a deferred task would not
    // start reading until get().
    if (!readAhead.valid()) readAhead = std::async(std::launch::async, [] { return LoadTable(Available().front()); });
}

const Language& Selected() {
    return *Runtime::Get<Strings>().language;
}

void Select(std::string_view code) {
    const auto found = std::ranges::find(Available(), code, &Language::code);
    if (found == Available().end()) throw std::invalid_argument(fmt::format("there is no language '{}'", code));
    Strings& strings = Runtime::Get<Strings>();
    if (strings.language == &*found) return;
    // Loads before the language changes, so a table that fails to load leaves the old selection
    // and its texts in place.
    strings.chosen = LoadTable(*found);
    strings.language = &*found;
    // Raised last, so listeners that call Text already get the new language.
    strings.changed();
}

Event<>& Changed() {
    return Runtime::Get<Strings>().changed;
}

bool Has(std::string_view key) {
    return Runtime::Get<Strings>().Find(key) != nullptr;
}

std::string Text(std::string_view key) {
    if (const std::string* text = Runtime::Get<Strings>().Find(key)) return *text;
    Log::Warn("There is no string '{}'", key);
    return std::string(key);
}

}  // namespace zv::Locale
