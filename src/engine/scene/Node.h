// One object of the scene tree: a name, a transform, children and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace zv {

class Node : public Object {
public:
    // A new, active node as the last child of `parent`, or at the top of the current scene.
    static Node& Create(std::string name, Node* parent = nullptr);

    std::string name;
    std::string tag;
    std::string PathName() const;  // "Canvas/Dialog/Close"

    // Life.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return active; }
    void SetActive(bool value);
    void Destroy();         // At the end of the frame.
    void DestroyNow();      // References read as empty at once; the memory stays until the end of the frame.
    void MakePersistent();  // Moves the node to the top of the tree, where it outlives scene changes.
    bool IsPersistent() const;

    // Tree. The order of siblings is their drawing order.
    Node* Parent() const;                   // Null at the top of the scene.
    Node* Above() const { return parent; }  // The same, but the top of the scene gives `Scenes::Root()`.
    void SetParent(Node* newParent, bool keepWorldPosition = false);
    const std::vector<Node*>& Children() const { return children; }  // Copy it before changing the tree in a loop.
    int ChildCount() const { return int(children.size()); }
    Node& Child(int index) const;  // Throws when there is none.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // Clamped.
    void SetAsLastSibling();
    bool IsWithin(const Node& ancestor) const;  // Also true for the node itself.
    void DestroyChildren();                     // At once.

    // The first descendant, depth-first and active or not, whose path ends with `path` ("Close", "Dialog/Close").
    Node* Find(std::string_view path) const;
    Node& Require(std::string_view path) const;  // Throws when there is none.
    bool PathEndsWith(std::string_view path) const;
    // Visits this node and all below it, depth-first. The visitor must not change the tree.
    template <class F>
    void Walk(F&& visit) {
        visit(*this);
        for (Node* child : children) child->Walk(visit);
    }

    // Transform. y points up; rotation is in degrees, anticlockwise; z is carried along but does not affect drawing.
    Vec3 LocalPosition() const { return position; }
    float LocalRotation() const { return rotation; }
    Vec3 LocalScale() const { return scale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec3 value);
    void SetLayoutOffset(Vec2 value);  // Where, in the parent, the local position counts from; the UI sets it.
    Vec3 Position() const;
    void SetPosition(Vec3 value);
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    void Rotate(float degrees) { SetLocalRotation(std::fmod(rotation + degrees, 360.0f)); }
    const Affine& ToWorld() const {
        if (worldStale) UpdateWorld();
        return toWorld;
    }

    // Components. Searches include inactive nodes unless told otherwise, and this node itself.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    Component& Attach(std::unique_ptr<Component> component);  // Wakes it at once on an active node.
    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    template <class T>
    Ref<T> Get() const {
        return Peek<T>();
    }
    template <class T>
    Ref<T> GetInParents() const {
        for (const Node* at = this; at; at = at->parent) {
            if (T* found = at->Peek<T>()) return found;
        }
        return {};
    }
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = true) const {
        if (T* found = Peek<T>()) return found;
        for (const Node* child : children) {
            if (!includeInactive && !child->activeSelf) continue;
            if (Ref<T> found = child->GetInChildren<T>(includeInactive)) return found;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = true) const {
        std::vector<Ref<T>> found;
        Collect(found, includeInactive);
        return found;
    }
    // Like `Get`, as a plain pointer for hot loops; do not keep it.
    template <class T>
    T* Peek() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    void Bind(Binder& bind);

private:
    friend class SceneBuilder;
    friend class World;

    Node() = default;
    template <class T>
    void Collect(std::vector<Ref<T>>& found, bool includeInactive) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
        for (const Node* child : children) {
            if (includeInactive || child->activeSelf) child->Collect(found, includeInactive);
        }
    }
    void Link(Node& newParent);
    void Unlink();
    static void RefreshActive(const std::vector<Node*>& nodes);
    void MarkActive(std::vector<Ref<Component>>& affected);
    void MarkWorldStale();
    void UpdateWorld() const;

    Node* parent = nullptr;
    std::vector<Node*> children;  // The `World` owns every node.
    std::vector<std::unique_ptr<Component>> components;
    Vec3 position{0}, scale{1};
    Vec2 layoutOffset{0};
    float rotation = 0;
    mutable Affine toWorld;
    mutable bool worldStale = true;
    bool activeSelf = true, active = false, persistent = false, dying = false;
    bool dormant = false;  // Being built, destroyed or only inspected: never active.
};

}  // namespace zv
