/*
 * Starts the services and the game on top of a running engine and lets tests act on them as a
 * player would. Input is pushed as events and followed by frames, so taps and keys pass through
 * the engine. Restart and Kill differ in the data folder from which the next engine continues.
 */
#include "support/GameTest.h"

#include "core/account/GoogleFirebaseAuth.h"
#include "core/shell/GamePlayLog.h"
#include "engine/base/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiProbe.h"
#include "services/ads/LocalConsent.h"
#include "services/backend/local/LocalBackend.h"
#include "services/identity/Identity.h"

namespace zv {
namespace {

void StartGame() {
    if (!LocalConsent::IsAnswered()) LocalConsent::Remember(false);  // Otherwise the form covers every screen.
    Scenario::StartServices();
    Scenario::ContinueGame();
}

}  // namespace

GameTest::GameTest() {
    StartGame();
}

void GameTest::Restart() {
    RestartEngine();
    StartGame();
}

// The killed game quits into the folder that it leaves behind.
void GameTest::Kill() {
    WorkQueue::DrainAll();
    const Path survivor = temporary.path / fmt::format("killed{}", ++kills);
    std::filesystem::create_directories(survivor);
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder)) {
        // On the first kill the copy lies inside the folder being listed, and would otherwise be
        // copied into itself.
        if (entry.path().filename().string().starts_with("killed")) continue;
        std::filesystem::copy(entry.path(), survivor / entry.path().filename(), std::filesystem::copy_options::recursive);
    }
    // Set before the restart, which gives this folder to the new engine.
    dataFolder = survivor;
    Restart();
}

LocalBackend& GameTest::Server() {
    // The cast throws if another kind of backend is current.
    return dynamic_cast<LocalBackend&>(Backend::Current());
}

void GameTest::Tap(const std::string& path) {
    std::optional<Vec2> center;
    constexpr int kPatienceInFrames = 60;  // It may still be sliding in.
    // True once the control is touchable and its centre has moved less than one unit since the
    // last sighting. The first sighting has nothing to compare with, so at least one frame passes
    // before a tap.
    const auto settled = [&] {
        const Node* node = UiProbe::Find(path);
        if (!node || !UiProbe::WhyNotTouchable(*node).empty()) return false;
        const Vec2 now = UiProbe::Center(*node);
        const bool still = center && glm::distance(*center, now) < 1;
        center = now;
        return still;
    };
    for (int frame = 0; !settled(); ++frame) {
        // After 60 frames without success this fails the test and returns, so no touch is sent.
        ASSERT_LT(frame, kPatienceInFrames) << path << " cannot be touched";
        Frames();
    }
    TapAt(*center);
}

void GameTest::Hold(const std::string& key) {
    Input::Push({.kind = InputEvent::Kind::KeyDown, .text = key});
    Frames();
}

void GameTest::Lift(const std::string& key) {
    Input::Push({.kind = InputEvent::Kind::KeyUp, .text = key});
    Frames();
}

void GameTest::Strike(const std::string& key) {
    Hold(key);
    Lift(key);
}

void GameTest::Fit(Car& car, CarParts kind, int number) {
    car.AddPart(Data().collection.carData2.Get(car.type).PartAt(kind, number)->Clone());
}

void GameTest::SignIn(const std::string& profile) {
    ForgetProfile();
    // The sign-in stays pending while the prompt is answered, so it is awaited only after the tap.
    const Future<bool> signedIn = GoogleFirebaseAuth::instance->GoogleSignInClick();
    Tap("Profiles/" + profile);
    EXPECT_TRUE(Await(signedIn));
    Run(0.5f);  // The overlay leaves.
}

void GameTest::ForgetProfile() {
    Identity::Current().SignOut();
}

std::vector<std::string> GameTest::Toasts() {
    std::vector<std::string> messages;
    for (const Ref<Label>& label : GamePlayLog::instance->GetNode().GetAllInChildren<Label>()) {
        messages.push_back(label->Text());
    }
    return messages;
}

std::vector<std::string> GameTest::AnalyticsEvents() const {
    WorkQueue::DrainAll();
    std::vector<std::string> events = Split(ReadFile(dataFolder / LocalBackend::kAnalyticsFile).value_or(""), "\n");
    // A line without a space stays whole: npos + 1 wraps to 0, and nothing is erased.
    for (std::string& line : events) line.erase(0, line.find(' ') + 1);  // The time.
    return events;
}

}  // namespace zv
