// What the player is told about saves that fail: a save that could not be read was kept aside, under which name, and
// saves that cannot be written show a band that stays, while the game keeps trying, until one works again.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zv {

class Label;

class SaveWarning : public Component {
public:
    static inline Ref<SaveWarning> instance;
    static constexpr float kRetrySeconds = 5;  // Real ones, between two tries of a failing save.

    void Bind(Binder& bind) override;
    void CloseUnreadable();

private:
    void Awake() override;
    void Update() override;

    Ref<Node> band, unreadable;
    Ref<Label> unreadableWords;
    float retryIn = kRetrySeconds;
};

// Beside a text that promises a saved game: while saves fail, it says instead that the last changes are not saved.
class UnsavedNote : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void Update() override;

    Ref<Label> words;
    std::string failingKey, usualKey;
    bool showsFailure = false;
};

}  // namespace zv
