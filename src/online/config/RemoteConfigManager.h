// The second remote configuration: it announces the newest version texts and the seasonal reward flag to listeners.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "services/config/RemoteSettings.h"

namespace zv {

class RemoteConfigManager : public Component {
public:
    template <class T>
    using Lookup = std::function<T(const std::string& key)>;

    // Raised only for values that came from the server.
    static inline Event<const std::string&, const std::string&> versionStringUpdate;  // Android, iOS.
    static inline Event<bool> boolUpdate;
    // Each listener gets a way to read keys of its type from the last fetch.
    static inline Event<const Lookup<std::string>&> StringCallback;
    static inline Event<const Lookup<bool>&> BoolCallback;
    static inline Event<const Lookup<float>&> FloatCallback;
    static inline Event<const Lookup<int>&> IntCallback;
    static inline Event<const Lookup<std::int64_t>&> LongCallback;
    static inline Event<const Lookup<std::string>&> JsonCallback;

    void Bind(Binder& bind) override;

    void ApplyRemoteSettings(const RemoteSettings::FetchResponse& response);
    void GetDatas() const;

private:
    void Start() override;
    Task StartRemoteSettings();

    bool isTesting = false;
    std::string testingEnvironment, productionEnvironment;  // Settings.
};

// Shows the scene's update panel, tagged "updateUI", on a phone whose installed version is older than the announced one.
class CheckForUpdatesManager : public Component {
public:
    void Bind(Binder& bind) override;

    void SetVersionString(const std::string& android, const std::string& ios);
    void CheckIfUpdateisAvailable();
    void EnableUpdateUI(bool status);
    void QuitGame();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Node> updateUI;
    std::string androidVersionString, iOSVersionString;
    bool wired = false;     // This panel's buttons.
};

// Shows the seasonal reward notice while the server offers it and the player has not claimed it.
class CheckForRewardsManager : public Component {
public:
    static constexpr int kHighestFirstTextLevel = 10;

    void Bind(Binder& bind) override;

    void SetBool(bool flag);
    void CheckIfUpdateisAvailable();
    void EnableUpdateUI(bool status);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Node> updateUI, textOne, textTwo;
    bool rewardBool = false;
};

}  // namespace zv
