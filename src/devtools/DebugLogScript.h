// An on-screen log of the developers' program: the engine log's warnings and errors, the last 20 of them, in every
// scene of the run. Lines logged on any thread show in the next frame.
#pragma once

#include <deque>
#include <string>

#include "engine/scene/Component.h"

namespace zv {

class DebugLogScript : public Component {
public:
    static constexpr std::size_t kLinesShown = 20;
    static inline Ref<DebugLogScript> instance;

    void Bind(Binder& bind) override;
    void Log(const std::string& message);

    std::deque<Ref<Node>> textsQueue;  // Oldest first.

private:
    void Awake() override;
    void Update() override;

    PrefabPtr debugtext;
    Ref<Node> parent;
};

}  // namespace zv
