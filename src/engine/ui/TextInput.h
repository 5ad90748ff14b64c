// One line of text that the player edits, with the keyboard or an input method. It is always shown literally.
#pragma once

#include <string>

#include "engine/ui/Control.h"

namespace zv {

class Label;
struct InputEvent;

class TextInput : public Control {
public:
    enum class Content { Any, Integer, Decimal, Password };

    void Bind(Binder& bind) override;

    const std::string& Text() const { return text; }
    void SetText(const std::string& value);  // Raises `Changed` if it differs.
    void SetTextSilently(const std::string& value);

    void Focus();
    void Blur();
    bool IsFocused() const { return focused; }

    int characterLimit = 0;  // 0 is none.
    Event<const std::string&> Changed;
    Event<const std::string&> Submitted;  // By the return key, before `EditEnded`.
    Event<const std::string&> EditEnded;  // Whenever it loses the keyboard.

    const char* KindName() const override { return "input"; }
    void OnClick(const Pointer& pointer) override;
    void Arrange() override;
    void DrawOver(Painter& painter, float opacity) override;
    void Handle(const InputEvent& event);  // While focused.

private:
    void OnDisable() override { Blur(); }
    void HandleKey(const std::string& key);
    void Splice(int from, int to, std::u32string typed);
    bool Accepts(char32_t character) const;
    std::string Shown(bool upToCaret) const;

    std::string text, composition;
    int caret = 0;  // In characters.
    Content content = Content::Any;
    bool focused = false;
    float blinkStart = 0;

    Ref<Label> label;
    Ref<RectTransform> placeholder, focusMark;
    Color caretColor;
};

}  // namespace zv
