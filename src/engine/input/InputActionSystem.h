// Feeds keys, touches and on-screen buttons to every action asset. For the engine only.
#pragma once

#include "engine/Runtime.h"
#include "engine/input/InputActionAsset.h"

namespace zv {

class InputActionSystem : public System {
public:
    void Add(InputActionAsset& asset);

    // While `button` lives, actions hear the key only from `PressKey`, which the button calls.
    void ClaimKey(Object& button, const std::string& key);
    void PressKey(const std::string& key, bool down);

private:
    struct Claim {
        Ref<Object> button;
        std::string key;
    };

    void OnInput() override;
    bool IsClaimed(const std::string& key) const;

    std::vector<Ref<InputActionAsset>> assets;
    std::vector<Claim> claims;
};

}  // namespace zv
