#pragma once
// The panel that advertises the sibling game with a video: shown on the first launch, then again whenever the
// flights since that first showing are one of the configured counts. It is asked from the start screen and from
// the hangar, so it may show twice at one flight count.
#include <string>

#include "engine/audio/VideoPlayer.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "foundation/common/PanelShowFlightsConfig.h"
#include "foundation/core/Singleton.h"

namespace Menu::UI::Hangar {

class CorvessaPanel : public Core::Singleton<CorvessaPanel> {
public:
    /// The panel itself (its object is switched on and off).
    engine::Ref<engine::RectTransform> panelOrigin;
    engine::AssetRef<::Data::Corvessa::PanelShowFlightsConfig> panelShowFlightsConfig;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> gotoStore;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    /// The sibling game's store page.
    std::string storeUrl = "https://corvessa.example.org/store";

    WL_FIELDS(CorvessaPanel)

public:
    /// Shows the panel when it is due (see the header comment); true when it showed.
    bool TryShowPanel();
    void ShowPanel();
    void ClosePanel();
    void GoToStore();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::UiEvent<>::ListenerId closeListener_ = 0;
    engine::UiEvent<>::ListenerId storeListener_ = 0;
    engine::Ref<engine::Button> wiredClose_;
    engine::Ref<engine::Button> wiredStore_;
};

}  // namespace Menu::UI::Hangar
