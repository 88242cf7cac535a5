#pragma once
// A text the player types. `onValueChanged` runs on every change of the text (not for `SetTextWithoutNotify`);
// `onEndEdit` when editing ends (`DeactivateInputField`, or the end of `EnterText`). `characterLimit` > 0 cuts
// longer texts (in bytes of UTF-8, never inside a character). `textComponent` shows the text and `placeholder`
// is shown while it is empty.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;

    const std::string& text() const { return text_; }
    void set_text(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    /// Headless typing: focus, replace the text (notifying), end the edit.
    void EnterText(const std::string& value);

    void OnPointerClick(PointerEventData& eventData) override;

    WL_FIELDS(InputField)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(const std::string& value, bool notify);
    void UpdateShown();
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
