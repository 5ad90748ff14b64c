/*
 * Takes the lines the engine log has kept, once a frame, and adds each as a row under one parent,
 * dropping the oldest.
 */
#include "devtools/DebugLogScript.h"

#include "engine/base/Log.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Label.h"

namespace zv {

void DebugLogScript::Bind(Binder& bind) {
    bind.Field("debugtext", debugtext);
    bind.Field("parent", parent);
}

// A second overlay, as from a reloaded scene, leaves the first one in charge.
void DebugLogScript::Awake() {
    if (instance && instance.Get() != this) {
        GetNode().Destroy();
        return;
    }
    instance = this;
    GetNode().MakePersistent();
    zv::Log::KeepLines(zv::Log::Level::Warning);
}

void DebugLogScript::Update() {
    // A duplicate that still gets an update before its node goes must not take the first overlay's
    // lines.
    if (instance.Get() != this) return;
    for (const std::string& line : zv::Log::TakeKept()) Log(line);
}

void DebugLogScript::Log(const std::string& message) {
    Node& line = debugtext->Instantiate(&*parent);
    line.GetInChildren<Label>()->SetPlainText(message);
    textsQueue.push_back(&line);
    while (textsQueue.size() > kLinesShown) {
        // The 21st row pushes out the first; a row that no longer exists is only dequeued.
        if (const Ref<Node> oldest = textsQueue.front()) oldest->DestroyNow();
        textsQueue.pop_front();
    }
}

}  // namespace zv
