// How a component lists its fields, operations and events for scene files and animations. Include it from .cpp files.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/base/Text.h"
#include "engine/scene/Element.h"
#include "engine/scene/Node.h"

namespace zv {

class Binder;

// A type becomes usable as a field by an overload of `ReadValue` in this namespace.
void ReadValue(const Value& value, bool& out);
void ReadValue(const Value& value, int& out);
void ReadValue(const Value& value, float& out);
void ReadValue(const Value& value, std::string& out);
void ReadValue(const Value& value, Vec2& out);  // "x y", or one number for both.
void ReadValue(const Value& value, Vec3& out);  // "x y z"; "x y" keeps z; one number for all.
void ReadValue(const Value& value, Vec4& out);  // Four numbers, or one for all.
void ReadValue(const Value& value, Color& out);  // As `Color::Parse`, optionally with an opacity: "ink 0.8".
void ReadValue(const Value& value, PrefabPtr& out);
void ReadValue(const Value& value, Ref<Node>& out);
void ReadRecord(const Value& value, const Binder& fields);
int ReadChoice(const Value& value, const std::vector<std::string_view>& names);

template <class T>
    requires std::is_enum_v<T>
void ReadValue(const Value& value, T& out) {
    int number = 0;
    ReadValue(value, number);
    out = T(number);
}

template <class T>
void ReadValue(const Value& value, Ref<T>& out) {
    out = value.FindNode().Get<T>();
    if (!out) value.Fail("'" + value.text + "' has no component of the kind that this field needs");
}

template <class T>
void ReadValue(const Value& value, std::vector<T>& out) {
    out.clear();
    for (const Value& item : value.Items()) {
        T read{};
        ReadValue(item, read);
        out.push_back(std::move(read));
    }
}

template <class T, std::size_t N>
void ReadValue(const Value& value, std::array<T, N>& out) {
    const std::vector<Value> items = value.Items();
    if (items.size() != N) value.Fail("needs exactly " + std::to_string(N) + " entries");
    for (std::size_t i = 0; i < N; ++i) ReadValue(items[i], out[i]);
}

// <field><item key="..." value="..."/></field>
template <class T, class Less>
void ReadValue(const Value& value, std::map<std::string, T, Less>& out) {
    for (const Value& item : value.Items()) {
        const std::string key = item.element ? item.element->Get("key") : "";
        if (key.empty() || out.contains(key)) item.Fail("every entry needs a key of its own");
        ReadValue(item, out[key]);
    }
}

// One operation named in a scene file: "Type.Operation" on the nearest such component, or "@Node.Operation" on that
// node or one of its components. Arguments go in brackets; several calls are joined with ";".
class SceneCall {
public:
    // Without brackets, an operation that takes one argument gets `payload`.
    void operator()(const std::string& payload = "") const;

private:
    friend void ReadValue(const Value& value, SceneCall& out);
    std::vector<std::function<void(const std::string&)>> steps;
};
void ReadValue(const Value& value, SceneCall& out);

class Binder {
public:
    struct FieldEntry {
        std::string_view name;
        bool required = false;
        std::function<void(const Value&)> read;
        // Set for numbers, vectors and colours, which animations blend.
        std::function<Vec4()> get;
        std::function<void(Vec4)> set;
        std::function<Vec4(const Value&)> parse;
    };
    struct ActionEntry {
        std::string_view name;
        std::size_t arity = 0;
        std::function<void(const std::vector<Value>&)> call;
    };

    Binder() = default;
    // Lists only the fields and operations of these names, such as those that an element gives: building a scene asks
    // for a few fields of each component. A required field of another name is listed as required alone.
    static Binder Only(std::span<const std::string_view> names) {
        Binder only;
        only.wanted = names;
        only.filtered = true;
        return only;
    }

    // A value keeps its default when the file is silent; a reference (`Ref`, prefab, sprite, clip) must be set.
    template <class T>
    void Field(std::string_view name, T& field) {
        constexpr bool kRequired = requires(T& value) { value.operator->(); };
        if (!Wants(name)) {
            if (kRequired) fields.push_back({.name = name, .required = true});
            return;
        }
        Optional(name, field);
        fields.back().required = kRequired;
    }
    template <class T>
    void Optional(std::string_view name, T& field) {
        if (!Wants(name)) return;
        if constexpr (kBlends<T>) {
            Property<T>(
                name, [&field] { return field; }, [&field](T value) { field = value; });
        } else {
            Custom(name, [&field](const Value& value) { ReadValue(value, field); });
        }
    }
    // An enumeration written by name; the names are in the order of its values.
    template <class T>
    void Enum(std::string_view name, T& field, std::vector<std::string_view> names) {
        if (!Wants(name)) return;
        Custom(name, [&field, names](const Value& value) { field = T(ReadChoice(value, names)); });
    }
    // An optional field behind accessors. The setter may run before the component wakes.
    template <class T, class Get, class Set>
    void Property(std::string_view name, Get getter, Set setter) {
        if (!Wants(name)) return;
        const std::function<T()> get = std::move(getter);
        const std::function<void(T)> set = std::move(setter);
        const auto parse = [get](const Value& value) {
            T read = get();
            ReadValue(value, read);
            return read;
        };
        Custom(name, [parse, set](const Value& value) { set(parse(value)); });
        if constexpr (kBlends<T>) {
            fields.back().get = [get] { return Pack(get()); };
            fields.back().set = [set](Vec4 packed) { set(Unpack<T>(packed)); };
            fields.back().parse = [parse](const Value& value) { return Pack(parse(value)); };
        }
    }
    template <class Read>
    void Custom(std::string_view name, Read read) {
        if (Wants(name)) fields.push_back({.name = name, .read = std::move(read)});
    }

    // An operation that buttons, events and animations can call.
    template <class Owner, class Base, class Result, class... Args>
    void Action(std::string_view name, Owner* owner, Result (Base::*method)(Args...)) {
        Action<std::decay_t<Args>...>(name, [owner, method](std::decay_t<Args>... args) { (owner->*method)(args...); });
    }
    // The same for a callable: bind.Action<int>("Pick", [this](int index) { ... }).
    template <class... Args, class F>
    void Action(std::string_view name, F operation) {
        if (!Wants(name)) return;
        actions.push_back({name, sizeof...(Args), [operation]([[maybe_unused]] const std::vector<Value>& values) {
                               std::tuple<Args...> args;
                               [[maybe_unused]] std::size_t next = 0;
                               std::apply([&](auto&... arg) { (ReadValue(values[next++], arg), ...); }, args);
                               std::apply(operation, args);
                           }});
    }

    // An event that the scene file may wire to operations: changed="Settings.SetVolume".
    template <class... Args>
    void Signal(std::string_view name, Event<Args...>& event) {
        if (!Wants(name)) return;
        Custom(name, [&event](const Value& value) {
            SceneCall call;
            ReadValue(value, call);
            event.Add(value.node, [call](Args... args) { call(Payload(args...)); });
        });
    }

    const FieldEntry* FindField(std::string_view name) const;
    const ActionEntry* FindAction(std::string_view name) const;
    const std::vector<FieldEntry>& Fields() const { return fields; }

private:
    template <class T>
    static constexpr bool kBlends = std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                                    std::is_same_v<T, Vec4> || std::is_same_v<T, Color>;

    static Vec4 Pack(float v) { return {v, 0, 0, 0}; }
    static Vec4 Pack(Vec2 v) { return {v, 0, 0}; }
    static Vec4 Pack(Vec3 v) { return {v, 0}; }
    static Vec4 Pack(Vec4 v) { return v; }
    static Vec4 Pack(Color c) { return {c.r, c.g, c.b, c.a}; }
    template <class T>
    static T Unpack(Vec4 v) {
        if constexpr (std::is_same_v<T, float>) {
            return v.x;
        } else if constexpr (std::is_same_v<T, Color>) {
            return {v.x, v.y, v.z, v.w};
        } else {
            return T(v);
        }
    }

    static std::string Payload() { return {}; }
    static std::string Payload(bool flag) { return flag ? "true" : "false"; }
    static std::string Payload(int number) { return std::to_string(number); }
    static std::string Payload(float number) { return ToString(number); }
    static std::string Payload(const std::string& text) { return text; }

    bool Wants(std::string_view name) const { return !filtered || std::ranges::find(wanted, name) != wanted.end(); }

    std::vector<FieldEntry> fields;
    std::vector<ActionEntry> actions;
    std::span<const std::string_view> wanted;
    bool filtered = false;
};

// All that a file may name on a component: what it binds, `enabled` and `startOrder`; into `bind`, which may be
// asked for only some of them.
Binder BindingsOf(Component& component, Binder bind = {});

// A plain struct with its own `Bind` is read from the attributes and children of an element.
template <class T>
    requires requires(T& record, Binder& bind) { record.Bind(bind); }
void ReadValue(const Value& value, T& out) {
    Binder fields;
    out.Bind(fields);
    ReadRecord(value, fields);
}

}  // namespace zv
