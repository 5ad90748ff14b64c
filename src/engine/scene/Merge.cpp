/*
 * Combines two element trees in place, before any node is built from them. `Merge` recurses into
 * children that match and collects the rest, then places new nodes at the slot and everything else
 * directly under the base. `ApplySets` finds a target by path and hands the change to `Merge`.
 */
#include "engine/scene/Merge.h"

#include <algorithm>
#include <span>

#include "engine/base/Text.h"

namespace zv {
namespace {

bool IsSlot(const Element& element) {
    return element.tag == "slot";
}

// The element that has the first `<slot/>` as a child.
Element* FindSlotHolder(Element& element) {
    if (std::ranges::any_of(element.children, IsSlot)) return &element;
    for (Element& child : element.children) {
        if (Element* holder = FindSlotHolder(child)) return holder;
    }
    return nullptr;
}

// A component matches by tag alone. Anything else needs a name and must agree on being a node or
// not, so unnamed nodes are always added, never merged.
Element* FindNamesake(std::span<Element> candidates, const Element& child) {
    const std::string name = child.Get("name");
    const auto found = std::ranges::find_if(candidates, [&](const Element& other) {
        if (child.IsComponent()) return other.tag == child.tag;
        return !name.empty() && other.Get("name") == name && other.IsNode() == child.IsNode();
    });
    return found == candidates.end() ? nullptr : &*found;
}

Element* FindPath(Element& from, std::span<const std::string> path) {
    if (path.empty()) return &from;
    for (Element& child : from.children) {
        if (!child.IsNode()) continue;
        // Levels may be skipped: "Dialog/Close" also finds a Close nested deeper inside Dialog. If
        // nothing below this child completes the rest, the whole path is tried again further down.
        Element* found = child.Get("name") == path.front() ? FindPath(child, path.subspan(1)) : nullptr;
        if (!found) found = FindPath(child, path);
        if (found) return found;
    }
    return nullptr;
}

}  // namespace

void Merge(Element& base, Element over, Slot slot) {
    // The overriding attributes go last, so they also win where two fields set the same thing.
    std::erase_if(base.attributes, [&](const Attribute& attribute) { return over.Find(attribute.name); });
    std::ranges::move(over.attributes, std::back_inserter(base.attributes));

    // Must be asked before the loop, which moves the children out of `over`.
    const bool bringsSlot = FindSlotHolder(over) != nullptr;
    std::vector<Element> nodes, others;
    for (Element& child : over.children) {
        // New children join `base` only after the loop, so two namesakes within `over` do not
        // merge with each other.
        if (Element* namesake = FindNamesake(base.children, child)) {
            Merge(*namesake, std::move(child), Slot::KeepOpen);
        } else {
            (child.IsNode() || IsSlot(child) ? nodes : others).push_back(std::move(child));
        }
    }

    // Looked up after the nested merges, since they may have changed the tree below `base`.
    Element* holder = FindSlotHolder(base);
    std::vector<Element>& siblings = (holder ? *holder : base).children;
    auto place = std::ranges::find_if(siblings, IsSlot);
    if (holder && (slot == Slot::Close || bringsSlot)) place = siblings.erase(place);
    // With children A, slot, B and a new node N, `Close` gives A, N, B and `KeepOpen` gives A, N,
    // slot, B, so later nodes follow N. Without a slot `place` is the end, and nodes are appended.
    siblings.insert(place, std::move_iterator(nodes.begin()), std::move_iterator(nodes.end()));
    std::ranges::move(others, std::back_inserter(base.children));
}

void ApplySets(Element& element, bool strict) {
    for (auto child = element.children.begin(); child != element.children.end();) {
        const bool isSet = child->tag == "set";
        // "@Dialog/Close" and "Dialog/Close" mean the same here. A set without a path counts as
        // having no target.
        const std::string path = isSet ? Replace(child->Get("node"), "@", "") : "";
        Element* target = path.empty() ? nullptr : FindPath(element, Split(path, "/"));
        if (!target) {
            if (isSet && strict) child->source.Fail("node: there is no '" + path + "' to change");
            ++child;
            continue;
        }
        // Otherwise the merge would copy the address onto the target as an attribute.
        std::erase_if(child->attributes, [](const Attribute& attribute) { return attribute.name == "node"; });
        // The target lies below `element`, so this changes the target's children and not the list
        // that `child` walks.
        Merge(*target, std::move(*child), Slot::KeepOpen);
        child = element.children.erase(child);
    }
}

}  // namespace zv
