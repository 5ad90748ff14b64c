// The fixture of tests that need a running engine: a virtual clock, a temporary data folder, no drawing.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/TemporaryFolder.h"

namespace zv {

// The test fails if an exception was logged; take expected ones with `Log::TakeUnhandled`. Assets are looked up in
// tests/fixtures first.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    // Quits, if an engine runs, and starts a new one on the same data folder.
    void RestartEngine();

    void Frames(int count = 1);
    void Run(float realSeconds);
    [[nodiscard]] bool RunUntil(const std::function<bool()>& holds, float withinSeconds = 10);

    // Builds and wakes one node, written as in a prefab file.
    Node& Build(const std::string& xml);
    // A finger going down and up at a screen position, a frame each.
    void TapAt(Vec2 position);

    // What the next engine is told it runs as.
    std::string version, platform = "desktop";

    TemporaryFolder temporary;
    std::filesystem::path dataFolder = temporary.path;
    std::unique_ptr<Runtime> runtime;
};

}  // namespace zv
