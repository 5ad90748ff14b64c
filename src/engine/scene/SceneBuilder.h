// Turns expanded elements into nodes and components. For the engine only.
#pragma once

#include <deque>
#include <set>
#include <vector>

#include "engine/scene/Binder.h"

namespace zv {

// Gives attributes and child elements to the fields of those names, and knows which required ones are left.
class FieldReader {
public:
    explicit FieldReader(Node* origin) : node(origin) {}

    void Add(const Binder& fields) { binders.push_back(&fields); }  // A later one is asked first.
    void Read(const Attribute& attribute, const Element& owner, const Binder* only = nullptr);
    void Read(const Element& child, const Element& owner, const Binder* only = nullptr);
    void CheckRequired(const Element& owner) const;

private:
    void Read(const Value& value, const Element& owner, const Binder* only);

    Node* node;
    std::vector<const Binder*> binders;
    std::set<const Binder::FieldEntry*> given;
};

// Builds outside the scene, so that references stay within the file and a broken file leaves nothing behind.
class SceneBuilder {
public:
    explicit SceneBuilder(const std::vector<const Element*>& tops);
    SceneBuilder(const SceneBuilder&) = delete;
    SceneBuilder& operator=(const SceneBuilder&) = delete;
    ~SceneBuilder();

    Node& First() const { return *made.front().node; }
    // Moves what was built below `parent` and wakes it; `prepare` runs in between.
    void Place(Node& parent, const std::function<void()>& prepare = {});
    // Leaves what was built outside the scene for good.
    void KeepDormant() { holder = nullptr; }

private:
    struct Made {
        const Element* element;
        Node* node;
        std::size_t fromKind;                   // How many of its components come with its kind.
        std::vector<std::size_t> ofChildTags;  // The component that each component tag stands for.
    };

    void Create(const Element& element, Node& parent);
    static void Fill(const Made& target);

    Ref<Node> holder;
    std::deque<Made> made;
};

}  // namespace zv
