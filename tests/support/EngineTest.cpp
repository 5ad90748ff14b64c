/*
 * Holds one Runtime per fixture and moves it on by hand: the helpers that wait or tap all go
 * through Frames, in steps of a sixtieth of a second.
 */
#include "support/EngineTest.h"

#include "app/Components.h"
#include "app/Game.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Xml.h"

namespace zv {

EngineTest::EngineTest() {
    Log::SetConsoleLevel(Log::Level::Warning);
    AddAssetFolder(FixturesFolder());
    RegisterGameComponents();
    RestartEngine();
}

EngineTest::~EngineTest() {
    // Quitting comes first, so that what it logs fails the test too.
    runtime.reset();
    for (const std::string& exception : Log::TakeUnhandled()) ADD_FAILURE() << exception;
}

void EngineTest::RestartEngine() {
    RuntimeOptions options{.dataFolder = dataFolder, .version = version.empty() ? GameVersion() : version, .platform = platform};
    // A sound chosen by replacing the runtime is known to its options alone, so it is read before
    // they go.
    if (runtime) options.sound = runtime->Options().sound;
    // Without this the new engine would be constructed while the old one still runs.
    runtime.reset();
    runtime = std::make_unique<Runtime>(options);
}

void EngineTest::Frames(int count) {
    while (count-- > 0) runtime->Frame(kFrame);
}

void EngineTest::Run(float realSeconds) {
    Frames(RoundToInt(realSeconds / kFrame));
}

bool EngineTest::RunUntil(const std::function<bool()>& holds, float withinSeconds) {
    // The default of 10 seconds allows 600 frames; the last check follows the last frame.
    for (int left = RoundToInt(withinSeconds / kFrame); left > 0 && !holds(); --left) Frames();
    return holds();
}

Node& EngineTest::Build(const std::string& xml) {
    const Element element = ExpandTemplates(ParseXml(xml, "test.xml"));
    SceneBuilder builder({&element});
    builder.Place(Scenes::Root());
    return builder.First();
}

void EngineTest::TapAt(Vec2 position) {
    for (const auto kind : {InputEvent::Kind::TouchDown, InputEvent::Kind::TouchUp}) {
        Input::Push({.kind = kind, .position = position});
        Frames();
    }
}

}  // namespace zv
