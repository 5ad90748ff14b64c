// The fixture of tests that need the game state and the other services that outlive scenes.
#pragma once

#include <string>
#include <vector>

#include "app/Scenario.h"
#include "core/state/GameData.h"
#include "support/EngineTest.h"

namespace zv {

class LocalBackend;

// Begins with a new game and no scene. `Scenario::GivePlayer` and `Scenario::GiveCar` take it further.
class GameTest : public EngineTest {
protected:
    GameTest();

    // Quits, which saves, and continues from the save in a new engine.
    void Restart();
    // Ends the game as a kill would, with what its writers have put on disk by now, and starts it again from that.
    void Kill();

    static GameData& Data() { return *GameData::gameData; }
    static LocalBackend& Server();

    // A real touch on the control whose path ends so; the test fails if it cannot be reached.
    void Tap(const std::string& path);
    // A key going down, going up, or both, a frame each.
    void Hold(const std::string& key);
    void Lift(const std::string& key);
    void Strike(const std::string& key);

    static void Fit(Car& car, CarParts kind, int number);  // A copy of that part of the car's own catalogue.
    void SignIn(const std::string& profile = "Alex");      // Through the prompt; nothing is reconciled.
    static void ForgetProfile();  // The device's remembered profile, so that the next sign-in asks again.

    static std::vector<std::string> Toasts();          // The messages on show.
    std::vector<std::string> AnalyticsEvents() const;  // All so far, each with its parameters.

    // Runs frames until the result is there; gives its value or throws its error.
    template <class T>
    T Await(Future<T> result) {
        EXPECT_TRUE(RunUntil([&] { return result.IsReady(); }));
        return result.Get();
    }
    template <class T>
    T Await(Async<T> work) {
        return Await(Begin(std::move(work)));
    }
    template <class T>
    Future<T> Begin(Async<T> work) {
        Future<T> result;
        Data().StartTask(Fulfil(std::move(work), result));
        return result;
    }

private:
    int kills = 0;

    template <class T>
    static Task Fulfil(Async<T> work, Future<T> result) {
        try {
            result.Resolve(co_await work);
        } catch (...) {
            result.Reject(std::current_exception());
        }
    }
};

}  // namespace zv
