/*
 * Maps names to component types and tags to kinds of node; adding a name again replaces its entry,
 * and an unknown one is found as null.
 */
#include "engine/scene/Registry.h"

#include <unordered_map>

namespace zv::Registry {
namespace {

std::unordered_map<std::string, Type> types;
std::unordered_map<std::string, std::vector<std::string>> kinds{{"node", {}}};

template <class Table>
auto* Lookup(const Table& table, const std::string& name) {
    // The pointer stays valid as the table grows, since unordered_map does not move its elements.
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace

void AddType(std::string name, Type type) {
    types[std::move(name)] = type;
}

const Type* FindType(const std::string& name) {
    return Lookup(types, name);
}

void AddKind(std::string tag, std::vector<std::string> components) {
    kinds[std::move(tag)] = std::move(components);
}

const std::vector<std::string>* FindKind(const std::string& tag) {
    return Lookup(kinds, tag);
}

}  // namespace zv::Registry
