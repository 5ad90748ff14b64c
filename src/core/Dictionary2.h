// The game's own dictionary: pairs in authored order, a linear lookup, and the first pair as the default entry.
#pragma once

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace zv {

// Keys need not be unique: a lookup finds the earliest pair. A copy has pairs of its own.
template <class TKey, class TValue>
class Dictionary2 {
public:
    struct KeyValues {
        TKey key;
        TValue Value;
    };

    Dictionary2() = default;
    Dictionary2(const Dictionary2& other) {
        for (const auto& [key, value] : other) Add(key, value);
    }
    Dictionary2(Dictionary2&&) noexcept = default;
    Dictionary2& operator=(Dictionary2 other) noexcept {
        data = std::move(other.data);
        return *this;
    }
    ~Dictionary2() = default;

    // Reading. `Get` and `GetRandom` throw when there are no pairs.
    int Count() const { return static_cast<int>(data.size()); }
    bool Contains(const TKey& key) const { return Position(key) != data.end(); }
    TValue& Get(const TKey& key) { return PairOrFirst(key).Value; }
    const TValue& Get(const TKey& key) const { return PairOrFirst(key).Value; }
    const TValue& GetRandom() const {
        RequirePairs();
        return data[Random::Below(Count())]->Value;
    }
    std::vector<TKey> GetKeys() const { return Column(&KeyValues::key); }
    std::vector<TValue> GetValues() const { return Column(&KeyValues::Value); }

    // Changing.
    void Add(TKey key, TValue value) {
        data.push_back(std::make_shared<KeyValues>(KeyValues{std::move(key), std::move(value)}));
    }
    // Shares the other's pairs, so a later `Set` shows through both.
    void Add(const Dictionary2& other) {
        const Pairs shared = other.data;  // `other` may be this dictionary.
        data.insert(data.end(), shared.begin(), shared.end());
    }
    void Set(const TKey& key, TValue newValue) {
        if (const auto pair = Position(key); pair != data.end()) {
            (*pair)->Value = std::move(newValue);
        } else if constexpr (requires { ToString(key); }) {
            Log::Warn(kMissingKey, ToString(key));
        } else {
            Log::Warn(kMissingKey, key);
        }
    }
    void Remove(const TKey& key) {
        if (const auto pair = Position(key); pair != data.end()) data.erase(pair);
    }
    void Clear() { data.clear(); }

    // for (auto& [key, value] : dictionary)
    template <class Pair>
    struct Iterator {
        const std::shared_ptr<KeyValues>* position;

        Pair& operator*() const { return **position; }
        void operator++() { ++position; }
        bool operator==(const Iterator&) const = default;
    };
    Iterator<KeyValues> begin() { return {data.data()}; }
    Iterator<KeyValues> end() { return {data.data() + data.size()}; }
    Iterator<const KeyValues> begin() const { return {data.data()}; }
    Iterator<const KeyValues> end() const { return {data.data() + data.size()}; }

private:
    using Pairs = std::vector<std::shared_ptr<KeyValues>>;
    static constexpr char kMissingKey[] = "Key {0} not found. Cannot set value.";

    typename Pairs::const_iterator Position(const TKey& key) const {
        auto pair = data.begin();
        while (pair != data.end() && !((*pair)->key == key)) ++pair;
        return pair;
    }
    KeyValues& PairOrFirst(const TKey& key) const {
        RequirePairs();
        const auto pair = Position(key);
        return pair != data.end() ? **pair : *data.front();
    }
    void RequirePairs() const {
        if (data.empty()) throw std::out_of_range("Dictionary2 holds no pairs");
    }
    template <class T>
    std::vector<T> Column(T KeyValues::*field) const {
        std::vector<T> column;
        column.reserve(data.size());
        for (const KeyValues& pair : *this) column.push_back(pair.*field);
        return column;
    }

    Pairs data;
};

}  // namespace zv
