/*
 * Owns the scene's nodes, starts and calls their components, and destroys them in two stages. Each
 * of the three phase runs calls RunStarts first, which starts the queued components and enters
 * them in the phases. Destruction ends the life of nodes and components but moves their memory
 * into `destroyed`, so plain pointers held by a running loop stay good until FreeDestroyed.
 */
#include "engine/scene/World.h"

namespace zv {

// `nodes` is declared before `root`, so the map exists when Own() puts the root into it.
World::World()
    : root(&Own()),
      fixedUpdates{&Component::FixedUpdate, &Component::wantsFixedUpdate},
      updates{&Component::Update, &Component::wantsUpdate},
      lateUpdates{&Component::LateUpdate, &Component::wantsLateUpdate} {
    root->active = true;
}

Node& World::Own() {
    std::unique_ptr<Node> made(new Node);
    Node* node = made.get();
    nodes.emplace(node, std::move(made));
    return *node;
}

void World::RequireAlive(const Node& parent) {
    if (!*parent.Life()) throw std::logic_error("'" + parent.name + "' is destroyed and can take no children");
}

Node& World::NewNode(std::string name, Node& parent) {
    RequireAlive(parent);
    Node& node = Own();
    node.name = std::move(name);
    node.Link(parent);
    node.active = parent.active;
    return node;
}

Node& World::NewHolder() {
    Node& holder = Own();
    holder.dormant = true;
    return holder;
}

void World::RunStarts() {
    // A Start may queue more components. They land in the emptied queue, not in the batch being
    // walked, and the loop takes them in the same call.
    while (!unstarted.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(unstarted, {});
        // The sort reads `component->node`, so emptied references must go first.
        std::erase(batch, nullptr);
        // False sorts before true: a component on a persistent node with order 10 starts before
        // one on another node with order 1. Equal keys keep their place in the queue.
        std::ranges::stable_sort(batch, {}, [](const Ref<Component>& component) {
            return std::pair(!component->node->IsPersistent(), component->startOrder);
        });
        for (const Ref<Component>& component : batch) {
            // An earlier Start may have destroyed or stopped this one, and a component queued
            // twice starts once.
            if (!component || !component->running || component->started) continue;
            component->started = true;
            for (Phase* phase : {&fixedUpdates, &updates, &lateUpdates}) phase->members.push_back(component.Get());
            component->Call(&Component::Start);
        }
    }
}

void World::Run(Phase& phase) {
    for (Component* component : phase.members) {
        if (component->running) component->Call(phase.callback);
    }
    // Read after the calls, so a callback that clears its own flag still finishes this round.
    std::erase_if(phase.members, [&](const Component* component) { return !(component->*phase.wanted); });
}

void World::RunFixedUpdates() {
    RunStarts();
    Run(fixedUpdates);
}

void World::RunUpdates() {
    RunStarts();
    Run(updates);
}

void World::RunLateUpdates() {
    RunStarts();
    Run(lateUpdates);
}

std::vector<Ref<Component>> World::AwakeComponents() const {
    std::vector<Ref<Component>> awake = root->GetAllInChildren<Component>(false);
    std::erase_if(awake, [](const Ref<Component>& component) { return !component->woke; });
    return awake;
}

void World::NotifyFocus(bool focused) {
    for (const Ref<Component>& component : AwakeComponents()) {
        if (component) Guarded("a change of focus", [&] { component->OnApplicationFocus(focused); });
    }
}

void World::NotifyQuit() {
    for (const Ref<Component>& component : AwakeComponents()) {
        if (component) component->Call(&Component::OnApplicationQuit);
    }
}

void World::Destroy(std::vector<Node*> tops) {
    std::erase_if(tops, [](const Node* top) { return top->dying; });
    for (Node* top : tops) top->dormant = top->dying = true;
    Node::RefreshActive(tops);

    for (const Node* top : tops) {
        for (const Ref<Component>& component : top->GetAllInChildren<Component>()) {
            if (component) component->Dispose();
        }
    }
    for (Node* top : tops) {
        if (!*top->Life()) continue;  // A callback destroyed something above it.
        top->Unlink();
        top->Walk([this](Node& node) {
            node.dying = true;
            node.EndLife();
            for (const auto& component : node.components) component->EndLife();
            destroyed.push_back(std::move(nodes.extract(&node).mapped()));
        });
    }
}

void World::Destroy(Component& component) {
    component.SetEnabled(false);
    component.Dispose();
    component.EndLife();
    auto& siblings = component.node->components;
    // Looked up only now, because the callbacks above may have changed the list.
    const auto owned = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    destroyed.push_back(std::move(*owned));
    siblings.erase(owned);
}

void World::DestroyScene(bool persistentToo) {
    // A copy, since Destroy unlinks these nodes from the root.
    std::vector<Node*> tops = root->children;
    if (!persistentToo) std::erase_if(tops, [](const Node* top) { return top->persistent; });
    Destroy(std::move(tops));
}

void World::RunDeferredDestruction() {
    // Callbacks may doom more, so this repeats until both lists stay empty. Something doomed twice
    // is skipped the second time, its reference having emptied.
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) Destroy(*component);
        }
        for (const Ref<Node>& node : std::exchange(doomedNodes, {})) {
            if (node) node->DestroyNow();
        }
    }
}

void World::FreeDestroyed() {
    if (destroyed.empty()) return;
    // This comes before the memory goes, because `Life()` could not be read afterwards.
    for (Phase* phase : {&fixedUpdates, &updates, &lateUpdates}) {
        std::erase_if(phase->members, [](const Component* component) { return !*component->Life(); });
    }
    std::exchange(destroyed, {}).clear();
}

}  // namespace zv
