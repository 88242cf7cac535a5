#pragma once
// A mode's sub-panel of the mode selection: fades in each time it is enabled, then shows the mode's start button
// while the saved progress has the mode open, and its locker while it is closed. Each subclass names the flag it
// reads from the progress record in use.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "menu/shell/ObjectAppearAnimation.h"

namespace Menu::UI::Modes {

class ModePanelAppearAnimation : public ObjectAppearAnimation {
public:
    /// Shown while the mode is closed.
    engine::Ref<engine::GameObject> locker;
    /// The mode's start button, shown while it is open.
    engine::Ref<engine::GameObject> startObject;

    WL_FIELDS(ModePanelAppearAnimation)

public:
    /// Whether the mode is open by the saved progress.
    virtual bool ModeState() const = 0;

protected:
    void OnEnable() override;
};

/// The pilot school is always open.
class PilotSchoolPanelAppearAnimation final : public ModePanelAppearAnimation {
public:
    bool ModeState() const override { return true; }
    WL_FIELDS(PilotSchoolPanelAppearAnimation)
};

class FreePanelAppearAnimation final : public ModePanelAppearAnimation {
public:
    bool ModeState() const override;
    WL_FIELDS(FreePanelAppearAnimation)
};

class ConstructorPanelAppearAnimation final : public ModePanelAppearAnimation {
public:
    bool ModeState() const override;
    WL_FIELDS(ConstructorPanelAppearAnimation)
};

class AntiAirCraftPanelAppearAnimation final : public ModePanelAppearAnimation {
public:
    bool ModeState() const override;
    WL_FIELDS(AntiAirCraftPanelAppearAnimation)
};

class AirFightPanelAppearAnimation final : public ModePanelAppearAnimation {
public:
    bool ModeState() const override;
    WL_FIELDS(AirFightPanelAppearAnimation)
};

}  // namespace Menu::UI::Modes
