/*
 * Turns the raw bytes of a cloud answer into a parsed copy and hands it to the panel that asked.
 * Initialize subscribes to the settings manager, OnCloudLoadResponse parses and routes, and
 * OnDestroy ends the subscription. An answer that reaches no panel still has its handler run,
 * because the start-up may be waiting for it.
 */
#include "services/game_service/CloudSaveUiController.h"

#include <stdexcept>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/settings/MainSettingsManager.h"

namespace Services::GameService {

std::int16_t CloudSaveUiController::SortId() const { throw std::logic_error("Unused!"); }

void CloudSaveUiController::Initialize() {
    auto* settings = Settings::MainSettingsManager::Instance();
    // Both the start-up list and Start call this, so an existing connection is kept rather than
    // doubled.
    if (!settings || connection_) return;
    engine::Ref<CloudSaveUiController> self(this);
    connection_ = settings->onCloudLoadResponse.Connect([self](const Settings::CloudLoadResponseArgs& args) {
        if (auto* controller = self.Get()) controller->OnCloudLoadResponse(args);
        else if (args.Handler) args.Handler();
    });
}

void CloudSaveUiController::Start() { Initialize(); }

void CloudSaveUiController::OnDestroy() {
    MarkDestroyed();
    // The settings manager may already be gone at this point, and then there is nothing to
    // disconnect from.
    if (auto* settings = Settings::MainSettingsManager::Instance(); settings && connection_)
        settings->onCloudLoadResponse.Disconnect(connection_);
    connection_ = 0;
}

std::pair<bool, std::shared_ptr<const Settings::CloudSettings>> CloudSaveUiController::SafeParseData(
    const std::vector<std::uint8_t>& data) {
    // Empty data gives (false, nullptr), the same pair as a refused copy, so the panel treats both
    // as an invalid remote.
    const std::string text(data.begin(), data.end());
    if (text.empty()) {
        engine::Log::Error("Received RemoteSettings-string is null");
        return {false, nullptr};
    }
    try {
        return {true, Settings::CloudSettings::BuildFromRemoteText(text)};
    } catch (const std::exception& error) {
        // The error line is the fixed text the log is searched for; why the copy was refused goes beside it.
        engine::Log::Error("Couldn't deserialize RemoteSettings-string");
        engine::Log::Warning(std::string("[CloudSaveUiController]: the cloud copy was refused: ") + error.what());
        return {false, nullptr};
    }
}

// Null when the chosen reference is empty. The casts give both branches one type, which the
// conditional needs.
BaseSaveUiController* CloudSaveUiController::GetEndPointController(bool isAuto) const {
    return isAuto ? static_cast<BaseSaveUiController*>(autoSaveUiController.Get())
                  : static_cast<BaseSaveUiController*>(manualSaveUiController.Get());
}

void CloudSaveUiController::OnCloudLoadResponse(const Settings::CloudLoadResponseArgs& args) {
    auto [valid, copy] = SafeParseData(args.Data);
    auto* panel = GetEndPointController(args.Auto);
    if (!panel) {
        engine::Log::Error(std::string("CloudSaveUiController: no ") + (args.Auto ? "start-up" : "player-opened") +
                           " panel; the cloud answer is dropped");
        if (args.Handler) args.Handler();
        return;
    }
    // An invalid copy is passed on too: the panel's OnInvalidRemote decides how to answer the
    // handler.
    panel->CheckoutSettings(CloudSaveReceivedArgs{valid, std::move(copy), args.Handler});
}

}  // namespace Services::GameService

WL_DEFINE_FIELDS(Services::GameService::CloudSaveUiController, engine::Behaviour, autoSaveUiController,
                 manualSaveUiController)
