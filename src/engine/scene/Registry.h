// The names that scene files use for component types and kinds of node.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"

namespace zv::Registry {

struct Type {
    std::unique_ptr<Component> (*make)();
    bool (*matches)(const Component&);  // True for derived types too.
};

void AddType(std::string name, Type type);
const Type* FindType(const std::string& name);

// Registry::Add<PitBoard>("PitBoard") allows <PitBoard .../> inside a node.
template <class T>
void Add(std::string name) {
    AddType(std::move(name), {[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                              [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }});
}

// Registry::AddKind("label", {"RectTransform", "Label"}) makes <label> a node with those components. Each of its
// attributes goes to the last of them that has such a field, else to the node.
void AddKind(std::string tag, std::vector<std::string> components);
const std::vector<std::string>* FindKind(const std::string& tag);

}  // namespace zv::Registry
