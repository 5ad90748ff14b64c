// The result of a race or a delivery, with a bar that fills with the experience gained.
#pragma once

#include <string>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

namespace zv {

class Button;
class Image;
class Label;
class Slider;

class WinLoosePop : public Component {
public:
    // Texts are shown as they are.
    struct Result {
        bool showCrown = false;
        std::string myTime, opponentTime, topSpeed;  // A parcel or a car has its damage in `topSpeed`.
        std::string coins, xp, tip;
        SpritePtr image;

        // Of a delivery. Without a text there is no status line.
        std::string DeliveryText, completionPerc;
        Color statusColor = Color::red;
    };

    // Call before the race's experience is added: the bar starts from there.
    static void RememberExperience();
    static inline int oldXp = 0;  // The level.
    static inline float oldXpRange = 0, currentXp = 0;

    void Bind(Binder& bind) override;

    void Set(const Result& result);
    void UpdateXp() { updateXp = true; }  // Called by the animation.
    void OpenContinueButton() { ShowContinueButton(true); }
    void CloseContinueButton() { ShowContinueButton(false); }

private:
    void Update() override;
    void SetCaptions();
    void GradeDamage(const std::string& damage);
    void ShowExperience(int level, float range);
    void ShowContinueButton(bool usable);

    bool updateXp = false;
    bool levelUpped = false;  // The bar has yet to pass the end of the old level.

    Ref<Label> yourTimeTxt, opponentTimeTxt, playerTopspeed;  // Captions of the next three.
    Ref<Label> myTime, opponentTime, topSpeed;
    Ref<Label> coins, xp, xpLevel, tipTxt, deliveryStatus;
    Ref<Image> image;
    Ref<Slider> xpSlider;
    Ref<Node> crown, looseStamp, doubleRewardButton;
    Ref<Button> continueButton;
};

}  // namespace zv
