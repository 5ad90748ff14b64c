// The one scene on show, changing it, and searching it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/scene/Node.h"

namespace zv {
struct Element;
}

namespace zv::Scenes {

// A scene change under way.
struct Loading {
    float progress = 0;           // Stops at `kReady` while the activation is held.
    bool allowActivation = true;  // Clear it at once to hold the activation.
    bool isDone = false;

    static constexpr float kReady = 0.9f;
};

// "Menu" is assets/scenes/Menu.xml. The change happens at the start of a later frame; a newer request replaces it.
std::shared_ptr<Loading> Load(const std::string& name);
void LoadNow(const std::string& name);  // Only between frames: at launch and in tests.
// Starts reading a scene's file on a thread of its own, with no runtime needed, so that reading overlaps opening the
// window; `then` gets what was read, on that thread. The next `LoadNow` of that scene takes it, errors included; one of
// another scene drops it.
void ReadAhead(const std::string& name, std::function<void(const Element&)> then = {});
void CompletePendingLoad();            // For the frame loop.

const std::string& ActiveName();
int Generation();   // How many scenes have been activated; it counts the next one as soon as it starts to be built.
int ActiveIndex();  // The place in assets/scenes/index.json, or -1.
const std::string& NameAt(int index);
Event<const std::string&, int>& Loaded();  // Name and index; after the wakes, before the starts.

// The unnamed holder of all top-level nodes, persistent ones included.
Node& Root();
// These three see active nodes only.
Node* Find(std::string_view path);
Node* FindWithTag(std::string_view tag);
template <class T>
Ref<T> FindComponent() {
    return Root().GetInChildren<T>(false);
}

}  // namespace zv::Scenes
