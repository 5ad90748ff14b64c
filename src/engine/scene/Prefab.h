// A reusable tree of nodes, authored in assets/prefabs/.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace zv {

struct Element;

class Prefab {
public:
    explicit Prefab(std::string prefabName) : name(std::move(prefabName)) {}

    const std::string& Name() const { return name; }
    bool Exists() const;
    // A copy as the last child of `parent`, or at the top of the scene. It wakes before this returns, if it is active.
    Node& Instantiate(Node* parent = nullptr) const;
    // The same, but `prepare` may change the copy before it wakes.
    Node& Instantiate(Node* parent, const std::function<void(Node&)>& prepare) const;
    // A shared copy outside the scene that never wakes, to read authored values from.
    const Node& Inspect() const;

private:
    const Element& Source() const;

    std::string name;
    mutable std::shared_ptr<const Element> source;
    mutable Ref<Node> inspected;
};

// "hud/tuner" is assets/prefabs/hud/tuner.xml. Equal names give the same pointer; the file is read on first use.
PrefabPtr LoadPrefab(const std::string& name);

}  // namespace zv
