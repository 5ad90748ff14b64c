/*
 * Builds nodes from elements in passes under a holder outside the scene: first all nodes and
 * components are made, then their fields are read, then each component is told that it is built.
 * The list of made nodes carries, from the first pass to the second, which component each child
 * tag stands for. Place then moves the top nodes into the scene and wakes them; the destructor
 * destroys the holder with whatever is still in it.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace zv {
namespace {

// Every attribute and field element that an element and its components' elements give.
std::vector<std::string_view> NamesGiven(const Element& element) {
    std::vector<std::string_view> names;
    for (const Attribute& attribute : element.attributes) names.push_back(attribute.name);
    for (const Element& child : element.children) {
        if (child.IsNode()) continue;
        if (!child.IsComponent()) {
            names.push_back(child.tag);
            continue;
        }
        for (const Attribute& attribute : child.attributes) names.push_back(attribute.name);
        for (const Element& field : child.children) names.push_back(field.tag);
    }
    return names;
}

void AttachNamed(Node& node, const std::string& typeName, const SourceLine& source) {
    const Registry::Type* type = Registry::FindType(typeName);
    if (!type) source.Fail("there is no component type '" + typeName + "'");
    node.Attach(type->make());
}

}  // namespace

void FieldReader::Read(const Attribute& attribute, const Element& owner, const Binder* only) {
    Read(Value{attribute.name, attribute.text, attribute.source, nullptr, node}, owner, only);
}

void FieldReader::Read(const Element& child, const Element& owner, const Binder* only) {
    Read(Value{child.tag, child.Get("value"), child.source, &child, node}, owner, only);
}

void FieldReader::Read(const Value& value, const Element& owner, const Binder* only) {
    // With a given binder the search stays in it; otherwise it runs from the last binder added to
    // the first, so the components of a kind come before the node.
    const Binder::FieldEntry* field = only ? only->FindField(value.field) : nullptr;
    for (std::size_t i = binders.size(); !only && !field && i-- > 0;) field = binders[i]->FindField(value.field);
    if (!field) {
        value.source.Fail(fmt::format("<{}> has no {} '{}'", owner.tag,
                                      value.element && owner.IsNode() ? "field or kind of child" : "field",
                                      value.field));
    }
    given.insert(field);
    try {
        field->read(value);
    } catch (const std::exception& error) {
        // An error that already names a place in an XML file passes unchanged; another gets this
        // value's place added.
        const bool namesItsPlace =
            value.source.file && std::string_view(error.what()).find(".xml:") != std::string::npos;
        if (namesItsPlace) throw;
        value.Fail(error.what());
    }
}

void FieldReader::CheckRequired(const Element& owner) const {
    for (const Binder* binder : binders) {
        for (const Binder::FieldEntry& field : binder->Fields()) {
            // Read records the entry that FindField returns, so the check looks up by name in the
            // same way.
            if (field.required && !given.contains(binder->FindField(field.name))) {
                owner.source.Fail(fmt::format("{}: <{}> needs this field", field.name, owner.tag));
            }
        }
    }
}

SceneBuilder::SceneBuilder(const std::vector<const Element*>& tops) : holder(&Runtime::Get<World>().NewHolder()) {
    try {
        // Everything exists before any field is read, so references may point forwards.
        for (const Element* top : tops) Create(*top, *holder);
        for (const Made& target : made) Fill(target);
        for (const Ref<Component>& component : holder->GetAllInChildren<Component>()) component->OnBuilt();
    } catch (...) {
        // A destructor does not run for an object whose constructor threw, so the holder must be
        // destroyed here.
        holder->DestroyNow();
        throw;
    }
}

SceneBuilder::~SceneBuilder() {
    if (holder) holder->DestroyNow();
}

void SceneBuilder::Create(const Element& element, Node& parent) {
    const std::vector<std::string>* kind = Registry::FindKind(element.tag);
    if (!kind) element.source.Fail("<" + element.tag + "> is not a kind of node");
    Node& node = Node::Create(element.Get("name"), &parent);
    // The reference is used after the recursive calls below have added to made; a deque keeps it
    // valid, a vector would not.
    Made& target = made.emplace_back(Made{&element, &node, kind->size(), {}});
    for (const std::string& typeName : *kind) AttachNamed(node, typeName, element.source);

    for (const Element& child : element.children) {
        if (child.IsNode()) Create(child, node);
        if (!child.IsComponent()) continue;
        // A tag that names one of the kind's own components sets that one's fields.
        const auto own = std::ranges::find(*kind, child.tag);
        // The index is taken before the component is attached. With the kind {RectTransform,
        // Label}, the child tags Label and PitBoard give 1 and 2.
        target.ofChildTags.push_back(own != kind->end() ? own - kind->begin() : node.components.size());
        if (own == kind->end()) AttachNamed(node, child.tag, child.source);
    }
}

void SceneBuilder::Fill(const Made& target) {
    const Element& element = *target.element;
    const std::vector<std::string_view> given = NamesGiven(element);
    Binder ofNode = Binder::Only(given);
    target.node->Bind(ofNode);
    std::vector<Binder> binders;
    for (const auto& component : target.node->components) {
        binders.push_back(BindingsOf(*component, Binder::Only(given)));
    }

    FieldReader ofKind(target.node);
    ofKind.Add(ofNode);
    for (std::size_t i = 0; i < target.fromKind; ++i) ofKind.Add(binders[i]);
    for (const Attribute& attribute : element.attributes) ofKind.Read(attribute, element);

    // Create pushed one index per component child in this same order, so the iterator must advance
    // at each of them.
    auto componentIndex = target.ofChildTags.begin();
    for (const Element& child : element.children) {
        if (child.IsComponent()) {
            const std::size_t index = *componentIndex++;
            FieldReader ofAdded(target.node);
            ofAdded.Add(binders[index]);
            // Fields given under a tag of the kind's own component count towards the element's
            // required ones; an added component has a reader and a check of its own.
            FieldReader& reader = index < target.fromKind ? ofKind : ofAdded;
            for (const Attribute& attribute : child.attributes) reader.Read(attribute, child, &binders[index]);
            for (const Element& field : child.children) reader.Read(field, child, &binders[index]);
            if (index >= target.fromKind) ofAdded.CheckRequired(child);
        } else if (!child.IsNode()) {
            ofKind.Read(child, element);
        }
    }
    ofKind.CheckRequired(element);
}

void SceneBuilder::Place(Node& parent, const std::function<void()>& prepare) {
    World::RequireAlive(parent);
    std::vector<Node*> tops;
    for (const Made& target : made) {
        Node& node = *target.node;
        // Nodes below another node move along with it, but a persistent one is taken out and put
        // under the world's root.
        if (node.parent != holder.Get() && !node.persistent) continue;
        node.Unlink();
        node.Link(node.persistent ? Runtime::Get<World>().Root() : parent);
        node.dormant = true;
        tops.push_back(&node);
    }
    if (prepare) prepare();
    // Wakes are held back until prepare is done, and a node that it destroyed stays dormant.
    for (Node* top : tops) top->dormant = top->dying;
    Node::RefreshActive(tops);
}

}  // namespace zv
