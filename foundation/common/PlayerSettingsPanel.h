#pragma once
// The volume panel with the aim-assist switch of the player record (the base of the in-flight pause menu).
// The switch shows the stored flag, set without raising its change event, and writes every later change to the
// player record (whose setter queues a save and tells the airplane). A panel that starts before the records are
// loaded sets the switch when `SettingsLoaded` comes. Without a switch it is the sound panel.
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Toggle.h"
#include "foundation/common/SoundSettingsPanel.h"
#include "foundation/core/EventManager.h"

namespace Common {

class PlayerSettingsPanel : public SoundSettingsPanel {
public:
    /// May be absent.
    engine::Ref<engine::Toggle> aimActivationToggle;

    WL_FIELDS(PlayerSettingsPanel)

protected:
    /// In place of the base's start: `audioSettings.Initialize()`, then the switch.
    void Start() override;
    void OnDestroy() override;

private:
    void OnSettingsLoaded(const Core::EventArgs& args);
    void ShowStoredAimFlag();

    bool _waitingForRecords = false;
};

}  // namespace Common
