/*
 * Edits a line of UTF-8 text with a caret counted in characters, and keeps an input method's
 * unfinished `composition` apart from it. Events reach `Handle`, which stores a composition,
 * inserts finished text through `Splice` or passes a key to `HandleKey`. `Arrange` puts the text
 * and composition into the label, and both it and `DrawOver` then ask the label's layout where the
 * caret is. That layout works with byte indices, so carets are converted on the way.
 */
#include "engine/ui/TextInput.h"

#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace zv {
namespace {

constexpr float kBlinkSeconds = 1;
constexpr float kCaretWidth = 2;
constexpr char32_t kBullet = U'\u2022';
constexpr char32_t kDelete = 0x7f;

}  // namespace

void TextInput::Bind(Binder& bind) {
    Control::Bind(bind);
    bind.Field("text", text);
    bind.Field("limit", characterLimit);
    bind.Enum("content", content, {"any", "integer", "decimal", "password"});
    bind.Field("label", label);
    bind.Optional("placeholder", placeholder);
    bind.Optional("focusMark", focusMark);
    bind.Field("caretColor", caretColor);
    bind.Signal("changed", Changed);
    bind.Signal("submitted", Submitted);
    bind.Signal("editEnded", EditEnded);
    bind.Action("Focus", this, &TextInput::Focus);
}

void TextInput::SetText(const std::string& value) {
    const std::string before = text;
    SetTextSilently(value);
    // Listeners get a copy, so one that sets the text again does not alter the argument under the
    // others.
    if (text != before) Changed(std::string(text));
}

// Only the limit applies here; `Accepts` filters what is typed. The caret moves to the end, which
// keeps it within the new text.
void TextInput::SetTextSilently(const std::string& value) {
    text = characterLimit > 0 ? FirstChars(value, characterLimit) : value;
    caret = CharCount(text);
}

void TextInput::Focus() {
    if (focused || !IsUsable()) return;
    Runtime::Get<UiSystem>().GiveKeyboardTo(*this);
    focused = true;
    caret = CharCount(text);
    // Restarting the blink shows the caret at once.
    blinkStart = Time::RealNow();
    Input::BeginTextEntry(GetRect().ScreenRect());
}

void TextInput::Blur() {
    // Clearing the flag first lets the rest run once per focus, even if a listener of `EditEnded`
    // calls `Blur` again. An unfinished composition is dropped and never joins the text.
    if (!std::exchange(focused, false)) return;
    composition.clear();
    Input::EndTextEntry();
    EditEnded(std::string(text));
}

// The first click focuses and leaves the caret at the end; later ones place it, except during a
// composition.
void TextInput::OnClick(const Pointer& pointer) {
    if (!focused) {
        PlaySound();
        Focus();
    } else if (composition.empty()) {
        const RectTransform& line = label->GetRect();
        const std::size_t index =
            label->Layout().IndexAt(line.ScreenToLocal(pointer.position) - line.LocalRect().Min());
        // The index is in bytes of the label, which may show bullets. Index 6 in a password is two
        // bullets of three bytes, so the caret becomes 2. The text may have shrunk since the label
        // was last filled, hence the minimum.
        caret = std::min(CharCount(std::string_view(label->Text()).substr(0, index)), CharCount(text));
    }
}

void TextInput::Handle(const InputEvent& event) {
    blinkStart = Time::RealNow();
    if (event.kind == InputEvent::Kind::Composition) {
        composition = event.text;
    } else if (event.kind == InputEvent::Kind::Text) {
        composition.clear();
        Splice(caret, caret, DecodeUtf8(event.text));
    } else if (composition.empty()) {  // While it composes, the keys are the input method's.
        HandleKey(event.text);
    }
}

void TextInput::HandleKey(const std::string& key) {
    const int length = CharCount(text);
    if (key == "backspace" && caret > 0) Splice(caret - 1, caret, {});
    if (key == "delete" && caret < length) Splice(caret, caret + 1, {});
    if (key == "left") caret = std::max(caret - 1, 0);
    if (key == "right") caret = std::min(caret + 1, length);
    if (key == "home") caret = 0;
    if (key == "end") caret = length;
    if (key == "return") Submitted(std::string(text));
    // Escape ends the editing too, but keeps the edits and does not raise `Submitted`.
    if (key == "return" || key == "escape") Blur();
}

// Replaces the characters in [from, to) and leaves the caret after what was inserted. Both must
// lie within the text, which holds as long as the caret does.
void TextInput::Splice(int from, int to, std::u32string typed) {
    std::u32string characters = DecodeUtf8(text);
    characters.erase(from, to - from);
    std::erase_if(typed, [this](char32_t character) { return !Accepts(character); });
    // The room is counted after the erasure. With a limit of 5, typing "xyz" at 2 in "abcd" leaves
    // room for one, giving "abxcd" and caret 3.
    if (characterLimit > 0) typed = typed.substr(0, std::max(characterLimit - int(characters.size()), 0));
    characters.insert(from, typed);
    caret = from + int(typed.size());
    const std::string edited = EncodeUtf8(characters);
    // Input that was refused entirely leaves the text equal, so nothing is raised.
    if (std::exchange(text, edited) != edited) Changed(edited);
}

bool TextInput::Accepts(char32_t character) const {
    const bool inInteger = (character >= '0' && character <= '9') || character == '-';
    if (content == Content::Integer) return inInteger;
    if (content == Content::Decimal) return inInteger || character == '.';
    // Control characters are refused, so a pasted line break cannot split the line.
    return character >= ' ' && character != kDelete;
}

// With "abcd", caret 2 and composition "xy", this gives "abxycd", or "abxy" up to the caret. The
// size of the latter is the caret's byte index in the label.
std::string TextInput::Shown(bool upToCaret) const {
    std::u32string characters = DecodeUtf8(text);
    if (upToCaret) characters.resize(caret);
    characters.insert(caret, DecodeUtf8(composition));
    // Masking follows the insertion, so the composition is hidden as well.
    if (content == Content::Password) characters.assign(characters.size(), kBullet);
    return EncodeUtf8(characters);
}

void TextInput::Arrange() {
    label->SetPlainText(Shown(false));
    // Tests the label and not `text`, so a composition already hides the placeholder.
    if (placeholder) placeholder->alpha = label->Text().empty() ? 1 : 0;
    if (focusMark) focusMark->alpha = focused ? 1 : 0;

    // A long text slides to the left, to keep the caret in the window.
    RectTransform& line = label->GetRect();
    // Without focus this is 0, and the line returns to its start. With a width of 100 and the
    // caret at 150, the line moves by 100 - 2 - 150 = -52.
    const float caretX = focused ? label->Layout().CaretAt(Shown(true).size()).x : 0;
    line.SetAnchoredPosition({std::min(line.Size().x - kCaretWidth - caretX, 0.0f), 0});
}

void TextInput::DrawOver(Painter& painter, float opacity) {
    // The caret shows during the first half of each blink period.
    if (!focused || Repeat(Time::RealNow() - blinkStart, kBlinkSeconds) > kBlinkSeconds / 2) return;
    const Rect& line = label->GetRect().LaidOutRect();
    const Rect at = label->Layout().CaretAt(Shown(true).size());
    const float height = label->FontSize(), x = line.x + at.x, y = line.Center().y - height / 2;
    const Color paint = caretColor.WithAlpha(opacity);
    painter.SetTransform(label->GetNode().ToWorld());
    painter.DrawBox({x, y, kCaretWidth, height}, {.fill = paint});
    if (composition.empty()) return;
    // Underlines the composition, from where the text before it ends to the caret drawn after it.
    const float start = line.x + label->Layout().CaretAt(FirstChars(label->Text(), caret).size()).x;
    painter.DrawBox({start, y - 2 * kCaretWidth, x - start, kCaretWidth}, {.fill = paint});
}

}  // namespace zv
