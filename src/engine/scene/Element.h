// A scene, prefab or theme file as plain data, and one value in it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

class Node;

struct SourceLine {
    std::shared_ptr<const std::string> file;
    int line = 0;

    [[noreturn]] void Fail(const std::string& problem) const;  // Throws an `AssetError` with file and line.
};

struct Attribute {
    std::string name, text;
    SourceLine source;
};

struct Element {
    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    SourceLine source;

    const Attribute* Find(std::string_view name) const;
    std::string Get(std::string_view name) const;  // Empty when absent.
    bool IsNode() const;
    bool IsComponent() const;                      // Component tags begin with a capital.
};

// What a field is read from: an attribute's text, or a child element named after the field.
class Value {
public:
    std::string field;
    std::string text;  // Of an element: its `value` attribute.
    SourceLine source;
    const Element* element = nullptr;
    Node* node = nullptr;  // Where the search for "@Name" begins.

    Value WithText(std::string other) const { return {field, std::move(other), source, nullptr, node}; }
    // An element's children; or the text cut at "|" if it has one, else before each "@" if it begins with one, else at
    // spaces and commas.
    std::vector<Value> Items() const;
    // "@." is this node and "@.." its parent; "@Name" or "@Parent/Name" is the nearest match, looking outwards.
    Node& FindNode() const;
    [[noreturn]] void Fail(const std::string& problem) const;
};

}  // namespace zv
