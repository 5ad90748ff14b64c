// A list of handlers, each ending with its owner.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

namespace zv {

// Handlers run in subscription order over a snapshot, so they may change the event or destroy it. Duplicates are
// allowed. A handler takes all the arguments or none; its exception is logged and the others still run.
template <class... Args>
class Event {
public:
    // `handler` is a method of the owner or any callable.
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        Entry entry{owner->Life(), {}, {}};
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            entry.method = Identify(handler);
            entry.call = Adapt(std::bind_front(handler, owner));
        } else {
            entry.call = Adapt(std::move(handler));
        }
        std::erase_if(entries, [](const Entry& e) { return !*e.owner; });
        entries.push_back(std::move(entry));
    }

    // Takes out the latest subscription of that method, if there is one.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        const auto found = std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& e) {
            return e.owner == owner->Life() && e.method == Identify(method);
        });
        if (found != entries.rend()) entries.erase(std::next(found).base());
    }
    void RemoveAll(const Object* owner) {
        std::erase_if(entries, [owner](const Entry& e) { return e.owner == owner->Life(); });
    }
    void Clear() { entries.clear(); }
    bool Empty() const {
        return std::none_of(entries.begin(), entries.end(), [](const Entry& e) { return *e.owner; });
    }

    void operator()(Args... args) const { Run(std::vector<Entry>(entries), args...); }
    // For one-shot events: clears, then runs. What a handler adds meanwhile waits for the next raise.
    void RaiseOnce(Args... args) { Run(std::exchange(entries, {}), args...); }

private:
    using MethodId = std::array<char, 2 * sizeof(void*)>;
    struct Entry {
        std::shared_ptr<bool> owner;
        MethodId method;
        std::function<void(Args...)> call;
    };

    template <class Method>
    static MethodId Identify(Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodId));
        MethodId id{};
        std::memcpy(id.data(), &method, sizeof(method));
        return id;
    }

    template <class F>
    static std::function<void(Args...)> Adapt(F handler) {
        if constexpr (std::is_invocable_v<F&, Args...>) {
            return handler;
        } else {
            return [handler](Args...) mutable { handler(); };
        }
    }

    static void Run(const std::vector<Entry>& snapshot, Args... args) {
        for (const Entry& entry : snapshot) {
            if (*entry.owner) Guarded("an event handler", [&] { entry.call(args...); });
        }
    }

    std::vector<Entry> entries;
};

}  // namespace zv
