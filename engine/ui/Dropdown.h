#pragma once
// A choice among text options. `value` is the index of the chosen option; `captionText` / `captionImage` show it
// after `RefreshShownValue`. Setting `value` clamps it to the options and notifies only on a change; with no options
// it is ignored. A click opens the list (`IsExpanded`); choosing an option (`SelectOption`) sets the value and
// closes it.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        /// Sprite name; empty for none.
        std::string image;
        WL_FIELDS(OptionData)
    };

    /// Replacing the options does not move `value`: call RefreshShownValue (the Add/Clear calls do).
    std::vector<OptionData> options;
    UiEvent<int> onValueChanged;
    Ref<Text> captionText;
    Ref<Image> captionImage;

    int value() const { return value_; }
    void set_value(int value);
    void SetValueWithoutNotify(int value);
    void RefreshShownValue();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& more);
    /// Removes every option; the value becomes 0.
    void ClearOptions();

    void Show();
    void Hide();
    bool IsExpanded() const { return expanded_; }
    /// The player picks option `index` from the open list.
    void SelectOption(int index);

    void OnPointerClick(PointerEventData& eventData) override;

    // Loading sets the value silently; the caption is refreshed when the dropdown starts.
    WL_FIELDS(Dropdown)

protected:
    void Start() override;
    void OnDisable() override;

private:

    void Set(int value, bool notify);
    int value_ = 0;
    bool expanded_ = false;
};

}  // namespace engine
