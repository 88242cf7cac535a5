/*
 * Keeps the text of an input field, its displayed copy and its focus in step. Changes pass through
 * Set, which cuts, stores, shows and then notifies; EnterText wraps this in a full focus, edit and
 * end-edit cycle.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
namespace {

/// At most `limit` bytes, never cutting a UTF-8 sequence.
std::string Cut(const std::string& text, int limit) {
    // A limit of zero or less means unlimited.
    if (limit <= 0 || text.size() <= static_cast<std::size_t>(limit)) return text;
    // Steps back over continuation bytes. "abcé" has 5 bytes; with limit 4 the cut would split the
    // é, so end moves to 3 and "abc" remains.
    std::size_t end = static_cast<std::size_t>(limit);
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace

void InputField::set_text(const std::string& value) { Set(value, true); }
void InputField::SetTextWithoutNotify(const std::string& value) { Set(value, false); }

void InputField::Set(const std::string& value, bool notify) {
    const std::string cut = Cut(value, characterLimit);
    // Compared after cutting, so input that differs just beyond the limit does not notify.
    if (cut == text_) return;
    text_ = cut;
    UpdateShown();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateShown() {
    if (auto* shown = textComponent.Get()) shown->text = text_;
    if (auto* hint = placeholder.Get()) hint->set_enabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    Select();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::EnterText(const std::string& value) {
    ActivateInputField();
    // Activation is refused while disabled or non-interactable, and the text then stays unchanged.
    if (!focused_) return;
    set_text(value);
    DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData& /*eventData*/) { ActivateInputField(); }

void InputField::OnEnable() { UpdateShown(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    focused_ = false;
}

}  // namespace engine

WL_DEFINE_FIELDS(engine::InputField, engine::Selectable, textComponent, placeholder, characterLimit, ("text", text, SetTextWithoutNotify), onValueChanged, onEndEdit)
