/*
 * Asks for consent to ads with a form and keeps the answer in the preferences as 1 or 0. The
 * form's `Answer` action stores it through `Remember`, and the future given to the caller resolves
 * when the form is destroyed.
 */
#include "services/ads/LocalConsent.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/storage/Preferences.h"

namespace zv {
namespace {

constexpr char kFormPrefab[] = "ads/consent";
constexpr char kAnswerKey[] = "AdConsent";

Future<> Done() {
    Future<> result;
    result.Resolve();
    return result;
}

}  // namespace

void ConsentForm::Bind(Binder& bind) {
    bind.Signal("asked", asked);
    bind.Action<bool>("Answer", &LocalConsent::Remember);
}

Consent& Consent::Current() {
    return Runtime::Get<LocalConsent>();
}

bool LocalConsent::IsAnswered() {
    return Preferences::HasKey(kAnswerKey);
}

void LocalConsent::Remember(bool accepted) {
    Preferences::SetInt(kAnswerKey, accepted ? 1 : 0);
    Preferences::Save();
}

void LocalConsent::Answer(bool accepted) {
    // Stored before the form goes, because destroying it resolves `dismissed` and whoever waits
    // for that may read the answer.
    Remember(accepted);
    if (form) form->GetNode().DestroyNow();
}

Future<> LocalConsent::UpdateInformation(bool /*underAgeOfConsent*/) {
    return Done();
}

bool LocalConsent::CanRequestAds() const {
    // A refusal is stored as 0, so it counts as answered without allowing ads.
    return Preferences::GetInt(kAnswerKey) == 1;
}

Future<> LocalConsent::ShowFormIfRequired() {
    return IsAnswered() ? Done() : ShowPrivacyOptions();
}

Future<> LocalConsent::ShowPrivacyOptions() {
    // A call while the form is open shares that form and its future.
    if (!form) {
        Node& node = LoadPrefab(kFormPrefab)->Instantiate();
        node.MakePersistent();
        form = node.Get<ConsentForm>();
    }
    return form->dismissed;
}

}  // namespace zv
