#pragma once
// A cloud-save panel: receives a parsed cloud copy, compares it with the local progress and, when the cloud copy
// is ahead, shows its flights count and save date with a button that loads it over the local records.
//
// Button listeners are added at most once per showing, however many answers arrive, so a load never runs twice;
// the handler of the request (the start-up's continuation) is called at most once.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/settings/CloudSettings.h"

namespace Services::GameService {

/// The comparison of the local copy with the cloud copy.
enum class SettingsCompareResult : std::int32_t { LocalLess = -1, Equals = 0, RemoteLess = 1 };
WL_ENUM(SettingsCompareResult, LocalLess, Equals, RemoteLess)

struct CloudSaveReceivedArgs {
    bool IsRemoteValid = false;
    /// Absent when not valid.
    std::shared_ptr<const Settings::CloudSettings> RemoteSettings;
    std::function<void()> Handler;
};

/// "dd/MM/yyyy hh:mm" of a save time in local time, hours on the 12-hour clock without a marker.
std::string FormatSaveDate(const Settings::CloudSettings& copy);

class BaseSaveUiController : public engine::Behaviour {
public:
    engine::Ref<engine::Text> flightsCountText;
    engine::Ref<engine::Text> dateTimeSaveText;
    engine::Ref<engine::Button> loadFromCloudButton;
    engine::Ref<engine::Button> backButton;
    WL_FIELDS(BaseSaveUiController)

    std::function<void()> Handler;
    std::shared_ptr<const Settings::CloudSettings> RemoteSettings;

    void CheckoutSettings(const CloudSaveReceivedArgs& received);
    /// The live local records compared with `remote`; std::invalid_argument without one.
    static SettingsCompareResult CompareCloud(const std::shared_ptr<const Settings::CloudSettings>& remote);
    void SuccessPanelOpen(engine::GameObject* panel);
    void OnLoadButtonClick();
    void OnCloseButtonClick();

protected:
    virtual void OnInvalidRemote() = 0;
    virtual void OnSettingsEqual() = 0;
    virtual void OnRemoteLess() = 0;
    virtual void OnLocalLess() = 0;
    /// The panel's own step when it is disabled; the base step follows.
    virtual void OnPanelDisable() {}
    void OnDisable() override;
    /// Calls the handler once and forgets it.
    void CallHandler();
    void AddBackListener();

private:
    std::uint64_t loadListener_ = 0;
    std::uint64_t loadCloseListener_ = 0;
    std::uint64_t backListener_ = 0;
};

}  // namespace Services::GameService
