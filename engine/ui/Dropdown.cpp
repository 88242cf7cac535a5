/*
 * Keeps a chosen index into the option list, mirrors that option in a caption text and image, and
 * tracks whether the list is expanded. Changes of value pass through Set, which clamps, refreshes
 * the caption and then notifies if asked.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

void Dropdown::set_value(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool notify) {
    // Without options the upper bound below would be -1, which std::clamp does not allow.
    if (options.empty()) return;
    // With three options, 7 becomes 2 and -1 becomes 0.
    const int clamped = std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    if (clamped == value_) return;
    value_ = clamped;
    RefreshShownValue();
    // Invoked last, so listeners find the new value and caption in place.
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    const bool inRange = value_ >= 0 && value_ < static_cast<int>(options.size());
    // With no options, index 0 is out of range and a blank option clears the caption.
    const OptionData shown = inRange ? options[static_cast<std::size_t>(value_)] : OptionData{};
    if (auto* caption = captionText.Get()) caption->text = shown.text;
    if (auto* image = captionImage.Get()) {
        image->set_sprite(shown.image);
        image->set_enabled(!image->sprite().empty());
    }
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t, {}});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Resets the index directly, so onValueChanged is not invoked.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Show() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    expanded_ = true;
}

void Dropdown::Hide() { expanded_ = false; }

void Dropdown::SelectOption(int index) {
    // Choosing the current option again notifies nobody but still closes the list.
    set_value(index);
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData& /*eventData*/) {
    if (expanded_) Hide();
    else Show();
}

void Dropdown::Start() { RefreshShownValue(); }

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // Enabling the dropdown again finds it closed.
    expanded_ = false;
}

}  // namespace engine

WL_DEFINE_RECORD(engine::Dropdown::OptionData, text, image)
WL_DEFINE_FIELDS(engine::Dropdown, engine::Selectable, options, captionText, captionImage, ("value", value, SetValueWithoutNotify), onValueChanged)

WL_DEFINE_FIELDS(engine::Image, engine::Graphic, ("sprite", sprite, set_sprite), type, ("imageType", type), fillMethod, fillOrigin, fillClockwise, ("fillAmount", fillAmount, set_fillAmount), preserveAspect)

WL_DEFINE_FIELDS(engine::Text, engine::Graphic, text, fontSize, alignment, richText)
