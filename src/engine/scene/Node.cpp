/*
 * Keeps the scene tree, the activity of its nodes and their transforms consistent. Changes of
 * activity or parent go through `RefreshActive`, which updates the flags of the whole branch
 * before any component hears of it. Transform changes only mark matrices as stale, and `ToWorld`
 * computes them when next asked. Top nodes hang from the world's root, which `Parent` hides and
 * `Above` shows. Creation and destruction are left to the `World`.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Binder.h"
#include "engine/scene/World.h"

namespace zv {

Node& Node::Create(std::string name, Node* parent) {
    World& world = Runtime::Get<World>();
    return world.NewNode(std::move(name), parent ? *parent : world.Root());
}

std::string Node::PathName() const {
    // Unnamed nodes add nothing, not even a slash: "Canvas", an unnamed group and "Close" give
    // "Canvas/Close".
    const std::string above = Parent() ? parent->PathName() : "";
    return above.empty() || name.empty() ? above + name : above + "/" + name;
}

void Node::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) RefreshActive({this});
}

void Node::Destroy() {
    Runtime::Get<World>().DestroyLater(*this);
}

void Node::DestroyNow() {
    Runtime::Get<World>().Destroy({this});
}

void Node::DestroyChildren() {
    Runtime::Get<World>().Destroy(children);
}

void Node::MakePersistent() {
    persistent = true;
    SetParent(nullptr, true);
}

bool Node::IsPersistent() const {
    // Only the topmost node's flag counts; one set further down has no effect while the node stays
    // there.
    return Parent() ? parent->IsPersistent() : persistent;
}

Node* Node::Parent() const {
    // The root is the one parent without a parent of its own, so a top node gets null.
    return parent && parent->parent ? parent : nullptr;
}

void Node::SetParent(Node* newParent, bool keepWorldPosition) {
    Node& target = newParent ? *newParent : Runtime::Get<World>().Root();
    // A cycle would make every walk up or down the tree endless. This and the next checks come
    // before the first change, so a refused move leaves the tree as it was.
    if (target.IsWithin(*this)) throw std::logic_error("'" + name + "' cannot become its own descendant");
    if (&target == parent || !*Life()) return;
    World::RequireAlive(target);

    // Read while the old parent still applies. Only the position can be kept; rotation and scale
    // take on the new parent's effect.
    const Vec3 before = Position();
    Unlink();
    Link(target);
    if (keepWorldPosition) SetPosition(before);
    // Comes last, so the callbacks already see the new parent and position.
    RefreshActive({this});
}

Node& Node::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range(fmt::format("'{}' has no child {}", PathName(), index));
    return *children[index];
}

int Node::SiblingIndex() const {
    return parent ? int(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    std::erase(parent->children, this);
    // The index counts among the remaining siblings: moving A to 1 in A, B, C gives B, A, C.
    // `SetAsLastSibling` passes 3 here, which is clamped to 2.
    parent->children.insert(parent->children.begin() + ClampInt(index, 0, parent->ChildCount()), this);
}

void Node::SetAsLastSibling() {
    if (parent) SetSiblingIndex(parent->ChildCount());
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Node* Node::Find(std::string_view path) const {
    for (Node* child : children) {
        // The path is checked upwards from the child, so its first part may name this node or one
        // above it.
        if (child->PathEndsWith(path)) return child;
        if (Node* found = child->Find(path)) return found;
    }
    return nullptr;
}

Node& Node::Require(std::string_view path) const {
    Node* found = Find(path);
    if (!found) throw std::runtime_error(fmt::format("there is no '{}' below '{}'", path, PathName()));
    return *found;
}

bool Node::PathEndsWith(std::string_view path) const {
    if (name.empty() || !path.ends_with(name)) return false;
    path.remove_suffix(name.size());
    if (path.empty()) return true;
    // Names must match whole: for a node "Close", the path "OldClose" leaves "Old", which has no
    // slash at its end and fails.
    if (!path.ends_with('/')) return false;
    path.remove_suffix(1);
    // Unnamed nodes only group things, and are left out of paths.
    const Node* above = parent;
    while (above && above->name.empty()) above = above->parent;
    return above && above->PathEndsWith(path);
}

void Node::SetLocalPosition(Vec3 value) {
    if (std::exchange(position, value) != value) MarkWorldStale();
}

void Node::SetLocalRotation(float degrees) {
    if (std::exchange(rotation, degrees) != degrees) MarkWorldStale();
}

void Node::SetLocalScale(Vec3 value) {
    if (std::exchange(scale, value) != value) MarkWorldStale();
}

Vec3 Node::Position() const {
    // z is the local value; no parent's z or scale enters into it.
    return {ToWorld().origin, position.z};
}

void Node::SetPosition(Vec3 value) {
    // At the top of the scene the value is taken as it is, without asking the root's transform.
    const Vec2 inParent = Parent() ? parent->ToWorld().Inverse().Point(Vec2(value)) : Vec2(value);
    // `UpdateWorld` adds the layout offset again: for an x of 50 in the parent and an offset of
    // 20, 30 is stored.
    SetLocalPosition({inParent - layoutOffset, value.z});
}

void Node::SetLayoutOffset(Vec2 value) {
    if (std::exchange(layoutOffset, value) != value) MarkWorldStale();
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components.emplace_back(std::move(component));
    // `Wake` and `Refresh` read `node`, so it must be set first. On an inactive node neither
    // raises a callback, and `RefreshActive` catches up later.
    attached.node = this;
    attached.Wake();
    attached.Refresh();
    return attached;
}

void Node::Bind(Binder& bind) {
    bind.Field("name", name);
    bind.Field("tag", tag);
    bind.Field("persistent", persistent);
    // Goes through the setter, so a change from a file or an action raises the callbacks too.
    bind.Property<bool>(
        "active", [this] { return activeSelf; }, [this](bool value) { SetActive(value); });
    bind.Property<Vec3>(
        "position", [this] { return position; }, [this](Vec3 value) { SetLocalPosition(value); });
    // Each axis can be set without touching the other. `axis` is captured by value because the
    // loop variable is gone when the functions run later.
    for (const int axis : {0, 1}) {
        bind.Property<float>(
            axis == 0 ? "x" : "y", [this, axis] { return position[axis]; },
            [this, axis](float value) {
                position[axis] = value;
                MarkWorldStale();
            });
    }
    bind.Property<float>(
        "rotation", [this] { return rotation; }, [this](float degrees) { SetLocalRotation(degrees); });
    bind.Property<Vec3>(
        "scale", [this] { return scale; }, [this](Vec3 value) { SetLocalScale(value); });

    bind.Action("Show", [this] { SetActive(true); });
    bind.Action("Hide", [this] { SetActive(false); });
    bind.Action("Toggle", [this] { SetActive(!activeSelf); });
    bind.Action("SetActive", this, &Node::SetActive);
    bind.Action("Destroy", this, &Node::Destroy);
}

// Expects a node that has no parent, and leaves `active` alone, so the caller has to refresh it.
void Node::Link(Node& newParent) {
    parent = &newParent;
    newParent.children.push_back(this);
    MarkWorldStale();
}

void Node::Unlink() {
    if (parent) std::erase(std::exchange(parent, nullptr)->children, this);
}

// The flags change first and the callbacks follow, all wakes before any enable, so each sees a settled tree.
void Node::RefreshActive(const std::vector<Node*>& nodes) {
    // A callback may destroy components that are still in this list. Their references then read as
    // empty and are skipped.
    std::vector<Ref<Component>> affected;
    for (Node* node : nodes) node->MarkActive(affected);
    for (const auto step : {&Component::Wake, &Component::Refresh}) {
        for (const Ref<Component>& component : affected) {
            if (component) (component.Get()->*step)();
        }
    }
}

void Node::MarkActive(std::vector<Ref<Component>>& affected) {
    const bool shouldBe = activeSelf && !dormant && parent && parent->active;
    // An unchanged node ends the descent, since its children depend only on this flag and their
    // own. Showing a child of a hidden parent therefore changes only its `activeSelf`, and it
    // appears once the parent does.
    if (std::exchange(active, shouldBe) == shouldBe) return;
    // A node's components come before those of its children, so parents wake and enable first.
    for (const auto& component : components) affected.emplace_back(component.get());
    for (Node* child : children) child->MarkActive(affected);
}

void Node::MarkWorldStale() {
    // Stopping here relies on the rule that nothing below a stale node is fresh.
    if (std::exchange(worldStale, true)) return;  // Then so are all below.
    for (Node* child : children) child->MarkWorldStale();
}

void Node::UpdateWorld() const {
    const Affine local = Affine::From(layoutOffset + Vec2(position), rotation, Vec2(scale));
    // Asking the parent through `ToWorld` refreshes every stale ancestor first, which keeps that
    // rule. Reading a position can thus write the cached matrices all the way up.
    toWorld = parent ? parent->ToWorld() * local : local;
    worldStale = false;
}

}  // namespace zv
