/*
 * Looks things up in parsed elements, cuts a field's value into items and resolves "@" references
 * against the node tree. Each item keeps the field name and starting node of its `Value`, so it
 * can be resolved or reported by itself. Failures end in `SourceLine::Fail`, which throws with the
 * place in the file.
 */
#include "engine/scene/Element.h"

#include "engine/base/Text.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"

namespace zv {
namespace {

// The shallowest match at or below `top`, leaving out a branch that has been searched already.
Node* FindShallowest(Node& top, std::string_view path, const Node* searched) {
    // A breadth-first search in which the vector is its own queue. It goes by index because the
    // insert below may move the storage.
    std::vector<Node*> queue = top.Children();
    std::erase(queue, searched);
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Node* node = queue[i];
        if (node->PathEndsWith(path)) return node;
        queue.insert(queue.end(), node->Children().begin(), node->Children().end());
    }
    // `top` is tried last, so a match beneath it wins over `top` itself.
    return top.PathEndsWith(path) ? &top : nullptr;
}

}  // namespace

void SourceLine::Fail(const std::string& problem) const {
    throw AssetError(fmt::format("{}:{}: {}", file ? *file : "(code)", line, problem));
}

const Attribute* Element::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    // Points into `attributes`, so it holds only until that vector changes.
    return found == attributes.end() ? nullptr : &*found;
}

std::string Element::Get(std::string_view name) const {
    const Attribute* attribute = Find(name);
    return attribute ? attribute->text : "";
}

bool Element::IsNode() const {
    return Registry::FindKind(tag) != nullptr;
}

bool Element::IsComponent() const {
    return !tag.empty() && tag[0] >= 'A' && tag[0] <= 'Z';
}

std::vector<Value> Value::Items() const {
    std::vector<Value> items;
    // An element without children falls through to its text.
    if (element && !element->children.empty()) {
        for (const Element& child : element->children) items.push_back({field, child.Get("value"), child.source, &child, node});
    } else if (text.find('|') != text.npos) {
        for (std::string& piece : Split(text, "|")) items.push_back(WithText(std::move(piece)));
    } else if (Trim(text).starts_with('@')) {
        // Spaces are no cut here, so a node name may contain them. The cut removes each "@", which
        // is then put back for `FindNode`.
        for (const std::string& piece : Split(text, "@,")) items.push_back(WithText("@" + piece));
    } else {
        for (std::string& piece : Split(text, " ,\n\t")) items.push_back(WithText(std::move(piece)));
    }
    return items;
}

Node& Value::FindNode() const {
    std::string_view path = Trim(text);
    if (!path.starts_with('@') || !node) Fail("expected a reference such as @Name, not '" + text + "'");
    path.remove_prefix(1);

    Node* from = node;
    // Each ".." climbs one parent: "@../../Panel" climbs two and leaves "Panel" to search for.
    // `Parent` is null at the top of the scene, so climbing further fails.
    for (; path.starts_with(".."); path.remove_prefix(path.starts_with("../") ? 3 : 2)) {
        from = from->Parent();
        if (!from) Fail("'" + text + "' leads out of the tree");
    }
    if (path.empty() || path == ".") return *from;

    // Widens the search one ancestor at a time, skipping the branch just covered. `Above` rather
    // than `Parent` lets the last round reach the other top nodes of the scene.
    for (const Node* searched = nullptr; from; searched = std::exchange(from, from->Above())) {
        if (Node* found = FindShallowest(*from, path, searched)) return *found;
    }
    Fail("there is no node '" + text + "'");
}

void Value::Fail(const std::string& problem) const {
    source.Fail(field + ": " + problem);
}

}  // namespace zv
