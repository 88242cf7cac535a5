#pragma once
// The level-selection panel: button i chooses level number i + 1. The chosen level's button is the one that
// cannot be pressed; on each enable the panel shows the launch record's level.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"

namespace Menu::UI::Modes {

class LevelSelectionPanelController : public engine::Behaviour {
public:
    /// Button i chooses level number i + 1.
    std::vector<engine::Ref<engine::Button>> levelSelectionButtons;

    WL_FIELDS(LevelSelectionPanelController)

public:
    /// The previous choice's button interactable again, `levelNumber`'s button not, and the launch record's level
    /// number written (its setter decides whether it is taken). A number without a button (below 1 or above the
    /// buttons' count) is std::out_of_range naming it, with nothing changed.
    void SetUpNewLevel(std::int32_t levelNumber);

    int lastSelectedIndex() const { return lastSelectedIndex_; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    int lastSelectedIndex_ = 0;
};

}  // namespace Menu::UI::Modes
