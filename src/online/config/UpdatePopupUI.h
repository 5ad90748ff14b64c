// The prompt that asks the player to update the game; each scene has one, hidden until it is due.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zv {

class Button;
class Label;

class UpdatePopupUI : public Component {
public:
    void Bind(Binder& bind) override;

    // Shows the message; the update button opens the link, and a prompt that is not mandatory can be closed.
    void ShowUpdate(const std::string& message, const std::string& link, bool mandatory);

private:
    Ref<Label> messageText;
    Ref<Button> updateButton, closeButton;
};

}  // namespace zv
