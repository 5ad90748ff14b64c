/*
 * Stands in for an ad provider with a card that counts down on screen. `Start` has to succeed
 * before `Load` gives out an ad, and the mode from the settings file picks the step that fails, if
 * one does. Showing an ad instantiates the card and hands back the card's own future, which
 * resolves when the card is destroyed.
 */
#include "services/ads/LocalAds.h"

#include <array>

#include "engine/storage/Files.h"
#include "engine/base/Json.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace zv {
namespace {

constexpr char kSettingsFile[] = "data/ads.json";
constexpr char kCardPrefab[] = "ads/placeholder";
// In the order of `Mode`, because `ModeNamed` casts the index found here: "fail-to-start" is at 2,
// which is `FailToStart`.
constexpr std::array<std::string_view, 4> kModeNames{"fill", "no-fill", "fail-to-start", "fail-to-show"};

template <class T, class F>
Future<T> ResultOf(F work) {
    // The work must be finished before this returns, since `Load` passes a lambda that refers to
    // its parameters.
    Future<T> result;
    result.ResolveWith(work);
    return result;
}

class LocalAd : public Ad {
public:
    explicit LocalAd(AdFormat adFormat) : format(adFormat) {}

    bool CanShow() const override { return !shown; }

    Future<bool> Show() override {
        const LocalAds& ads = Runtime::Get<LocalAds>();
        // The exchange comes first, so even a showing that fails uses the ad up and `CanShow`
        // turns false.
        if (std::exchange(shown, true) || ads.mode == LocalAds::Mode::FailToShow) {
            return ResultOf<bool>([]() -> bool { throw std::runtime_error("the ad could not be shown"); });
        }
        Node& node = LoadPrefab(kCardPrefab)->Instantiate();
        node.MakePersistent();
        const Ref<PlaceholderAd> card = node.Get<PlaceholderAd>();
        card->Play(format, format == AdFormat::Rewarded ? ads.rewardedSeconds : ads.interstitialSeconds);
        return card->closed;
    }

private:
    AdFormat format;
    bool shown = false;
};

}  // namespace

void PlaceholderAd::Bind(Binder& bind) {
    bind.Field("countdown", countdown);
    bind.Field("progress", progress);
    bind.Field("rewardAhead", rewardAhead);
    bind.Field("rewardEarned", rewardEarned);
}

void PlaceholderAd::Play(AdFormat format, float seconds) {
    rewarded = format == AdFormat::Rewarded;
    length = left = seconds;
}

void PlaceholderAd::Update() {
    left = std::max(left - Time::RealDelta(), 0.0f);
    // Rounded up, so 4.2 seconds left reads 5, and 0 appears only when the time is over.
    countdown->SetText(std::to_string(CeilToInt(left)));
    // With a length of 5 and 2 left the bar stands at 0.6.
    progress->SetValue(1 - InverseLerp(0, length, left));
    rewardAhead->SetActive(rewarded && left > 0);
    rewardEarned->SetActive(rewarded && left <= 0);
}

void PlaceholderAd::OnDestroy() {
    // A card destroyed before its countdown ends earns nothing, and an interstitial gives false
    // however long it ran.
    closed.Resolve(rewarded && left <= 0);
}

Ads& Ads::Current() {
    return Runtime::Get<LocalAds>();
}

LocalAds::Mode LocalAds::ModeNamed(std::string_view name) {
    const auto found = std::ranges::find(kModeNames, name);
    if (found == kModeNames.end()) throw std::invalid_argument(fmt::format("ads have no mode '{}'", name));
    return static_cast<Mode>(found - kModeNames.begin());
}

LocalAds::LocalAds() {
    const Json settings = Json::LoadAsset(AssetPath(kSettingsFile));
    mode = ModeNamed(settings["mode"].String());
    rewardedSeconds = settings["rewardedSeconds"].Float();
    interstitialSeconds = settings["interstitialSeconds"].Float();
}

Future<> LocalAds::Start() {
    return ResultOf<void>([this] {
        if (mode == Mode::FailToStart) throw std::runtime_error("the ad service did not answer");
        started = true;
    });
}

Future<AdPtr> LocalAds::Load(AdFormat format, const std::string& unitId) {
    return ResultOf<AdPtr>([&] {
        // The first check that fails names the error. `FailToShow` passes them all and takes
        // effect in `LocalAd::Show`.
        if (!started) throw std::runtime_error("the ad service has not started");
        if (unitId.empty()) throw std::runtime_error("the ad unit has no identifier");
        if (!Application::IsOnline()) throw std::runtime_error("there is no network");
        if (mode == Mode::NoFill) throw std::runtime_error("no ad is on offer");
        return std::make_shared<LocalAd>(format);
    });
}

}  // namespace zv
