// The panel for logging in and signing up by e-mail. Its scene must hold a `FireBaseSetup`.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zv {

class Animator;
class Label;
class TextInput;

class LoginSignPage : public Component {
public:
    void Bind(Binder& bind) override;

    void Open();
    void SignUpPage();
    void Close();
    void Login();
    void SignUP();

    Event<> AfterAction;  // After a successful login or sign-up.

private:
    void Start() override;
    void OnDisable() override;
    void ShowPage(bool signUp);
    void LoginFailed(const std::string& text) { ShowFailure(text); }
    void RegisterFailed(const std::string& text) { ShowFailure(text); }
    void ShowFailure(const std::string& text);
    void LoginSuccess();
    void RegisterSuccess();
    void Succeed(const char* textKey, float toastSeconds);

    Ref<Animator> animator;
    Ref<TextInput> loginEmail, loginPassword, registerEmail, registerPassword;
    Ref<Node> loginPage, signUpPage;
    Ref<Label> message;
};

}  // namespace zv
