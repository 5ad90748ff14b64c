// Owns every node and calls the components in frame order. For the engine only.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Runtime.h"
#include "engine/scene/Node.h"

namespace zv {

class World : public System {
public:
    World();

    Node& Root() { return *root; }
    static void RequireAlive(const Node& parent);  // A child would outlive a parent that is already destroyed.
    Node& NewNode(std::string name, Node& parent);
    // A node outside the scene, under which nothing wakes.
    Node& NewHolder();

    void QueueStart(Component& component) { unstarted.emplace_back(&component); }
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void NotifyFocus(bool focused);
    void NotifyQuit();

    void DestroyLater(Node& node) { doomedNodes.emplace_back(&node); }
    void DestroyLater(Component& component) { doomedComponents.emplace_back(&component); }
    // All are disabled before any is told of its end, and all are told before any reference empties.
    void Destroy(std::vector<Node*> tops);
    void DestroyScene(bool persistentToo);
    void RunDeferredDestruction();
    void FreeDestroyed();  // Only while no callback is running.

private:
    struct Phase {
        void (Component::*callback)();
        bool Component::*wanted;
        std::vector<Component*> members;
    };

    Node& Own();
    static void Run(Phase& phase);
    void Destroy(Component& component);
    std::vector<Ref<Component>> AwakeComponents() const;

    std::unordered_map<Node*, std::unique_ptr<Node>> nodes;
    Node* root;
    Phase fixedUpdates, updates, lateUpdates;
    std::vector<Ref<Component>> unstarted, doomedComponents;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<std::unique_ptr<Object>> destroyed;
};

}  // namespace zv
