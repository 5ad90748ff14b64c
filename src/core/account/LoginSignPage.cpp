/*
 * Drives a panel with a login page and a sign-up page, of which one shows at a time. The buttons
 * pass the typed text to `FireBaseSetup`, whose four events bring back the outcome. A failure
 * shows its text and shakes the message; a success shows a toast, closes the panel and raises
 * `AfterAction`. `Start` subscribes to those events and `OnDisable` unsubscribes, so the service
 * must exist before `Start` runs.
 */
#include "core/account/LoginSignPage.h"

#include "core/account/FireBaseSetup.h"
#include "core/shell/GamePlayLog.h"
#include "core/state/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"

namespace zv {
namespace {

constexpr float kLoggedInSeconds = 0.5f, kSignedUpSeconds = 1;

}  // namespace

void LoginSignPage::Bind(Binder& bind) {
    bind.Field("animator", animator);
    bind.Field("loginEmail", loginEmail);
    bind.Field("loginPassword", loginPassword);
    bind.Field("registerEmail", registerEmail);
    bind.Field("registerPassword", registerPassword);
    bind.Field("loginPage", loginPage);
    bind.Field("signUpPage", signUpPage);
    bind.Field("message", message);
    bind.Signal("AfterAction", AfterAction);
    bind.Action("Open", this, &LoginSignPage::Open);
    bind.Action("SignUpPage", this, &LoginSignPage::SignUpPage);
    bind.Action("Close", this, &LoginSignPage::Close);
    bind.Action("Login", this, &LoginSignPage::Login);
    bind.Action("SignUP", this, &LoginSignPage::SignUP);
}

void LoginSignPage::Start() {
    message->SetText("");
    FireBaseSetup& service = *FireBaseSetup::instance;
    service.FailedLogin.Add(this, &LoginSignPage::LoginFailed);
    service.FailedRegister.Add(this, &LoginSignPage::RegisterFailed);
    service.SuccessLogin.Add(this, &LoginSignPage::LoginSuccess);
    service.SuccessRegister.Add(this, &LoginSignPage::RegisterSuccess);
}

void LoginSignPage::OnDisable() {
    // The service may already be gone when the scene is torn down, so here it is checked, while
    // `Start` relies on it.
    const Ref<FireBaseSetup> service = FireBaseSetup::instance;
    if (!service) return;
    service->FailedLogin.RemoveAll(this);
    service->FailedRegister.RemoveAll(this);
    service->SuccessLogin.RemoveAll(this);
    service->SuccessRegister.RemoveAll(this);
}

void LoginSignPage::Open() {
    animator->ResetTrigger("Close");  // A sign-up closes the panel twice: once more for the login that follows.
    animator->SetTrigger("Open");
    ShowPage(false);
}

void LoginSignPage::SignUpPage() {
    ShowPage(true);
}

// Clears the message too, so that an error from one page does not stay on the other. The typed
// text is left alone.
void LoginSignPage::ShowPage(bool signUp) {
    loginPage->SetActive(!signUp);
    signUpPage->SetActive(signUp);
    message->SetText("");
}

void LoginSignPage::Close() {
    animator->SetTrigger("Close");
}

void LoginSignPage::Login() {
    FireBaseSetup::instance->LoginStart(loginEmail->Text(), loginPassword->Text());
}

void LoginSignPage::SignUP() {
    FireBaseSetup::instance->RegisterStart(GameData::gameData->nickname, registerEmail->Text(),
                                           registerPassword->Text());
}

void LoginSignPage::ShowFailure(const std::string& text) {
    message->SetText(text);
    animator->SetTrigger("ShakeMessage");
}

void LoginSignPage::LoginSuccess() {
    Succeed("account.logged-in", kLoggedInSeconds);
}

void LoginSignPage::RegisterSuccess() {
    Succeed("account.signed-up", kSignedUpSeconds);
}

// `Close` must come before `AfterAction`: a listener that calls `Open` then resets the pending
// "Close" trigger. The other way round, "Close" would be set after "Open".
void LoginSignPage::Succeed(const char* textKey, float toastSeconds) {
    GamePlayLog::instance->LogMessage(Locale::Text(textKey), toastSeconds);
    Close();
    AfterAction();
}

}  // namespace zv
