/*
 * Decides what a panel does with a received cloud copy and runs the panel while it is shown.
 * CheckoutSettings compares the copy and calls one of four hooks of the derived panel; the hook
 * for a cloud copy that is ahead can open the panel through SuccessPanelOpen. Handler and
 * RemoteSettings are kept between these steps and the button clicks, and OnDisable clears them for
 * the next showing.
 */
#include "services/game_service/BaseSaveUiController.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "engine/scene/FieldCodec.h"
#include "foundation/common/DateText.h"
#include "foundation/settings/MainSettingsManager.h"

namespace Services::GameService {

std::string FormatSaveDate(const Settings::CloudSettings& copy) {
    const auto local = Common::Extensions::UtcToLocal(
        std::chrono::time_point_cast<std::chrono::milliseconds>(copy.DateSaveTime()));
    const auto day = std::chrono::floor<std::chrono::days>(local);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::minutes>(local - day)};
    // Hour 0 and hour 12 both leave remainder 0 and are shown as 12: 00:05 gives "12:05" and 13:07
    // gives "01:07".
    int hour = static_cast<int>(time.hours().count()) % 12;
    if (hour == 0) hour = 12;
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()), hour,
                  static_cast<int>(time.minutes().count()));
    return text;
}

SettingsCompareResult BaseSaveUiController::CompareCloud(const std::shared_ptr<const Settings::CloudSettings>& remote) {
    if (!remote) throw std::invalid_argument("RemoteSettings are null! (Parameter 'remoteSettings')");
    const int value = Settings::CloudSettings::BuildFromLocal().CompareTo(remote);
    // The cast checks nothing, so a result outside -1 to 1 gets through here and is thrown by
    // CheckoutSettings.
    return static_cast<SettingsCompareResult>(value);
}

void BaseSaveUiController::CheckoutSettings(const CloudSaveReceivedArgs& received) {
    // Stored before any hook runs, because the hooks may answer at once through CallHandler.
    Handler = received.Handler;
    if (!received.IsRemoteValid) return OnInvalidRemote();
    const auto result = CompareCloud(received.RemoteSettings);
    switch (result) {
        case SettingsCompareResult::LocalLess:
            // Kept only in this case, so OnLoadButtonClick has nothing to load after the other
            // results.
            RemoteSettings = received.RemoteSettings;
            return OnLocalLess();
        case SettingsCompareResult::Equals: return OnSettingsEqual();
        case SettingsCompareResult::RemoteLess: return OnRemoteLess();
    }
    throw std::invalid_argument("Unexpected compare value: \"" + std::to_string(static_cast<int>(result)) + "\"");
}

void BaseSaveUiController::SuccessPanelOpen(engine::GameObject* panel) {
    if (auto* button = loadFromCloudButton.Get(); button && !loadListener_) {
        engine::Ref<BaseSaveUiController> self(this);
        // The load listener goes in ahead of the close one: closing deactivates the object, and
        // OnDisable then drops the RemoteSettings that the load reads.
        loadListener_ = button->onClick.AddListener([self] {
            if (auto* p = self.Get()) p->OnLoadButtonClick();
        });
        loadCloseListener_ = button->onClick.AddListener([self] {
            if (auto* p = self.Get()) p->OnCloseButtonClick();
        });
    }
    if (RemoteSettings) {
        if (auto* text = flightsCountText.Get())
            text->text = std::to_string(RemoteSettings->Progress()->statistics.FlightsCount());
        if (auto* text = dateTimeSaveText.Get()) text->text = FormatSaveDate(*RemoteSettings);
    }
    if (panel) panel->SetActive(true);
}

void BaseSaveUiController::OnLoadButtonClick() {
    if (RemoteSettings) Settings::MainSettingsManager::RewriteLocal(*RemoteSettings);
}

void BaseSaveUiController::OnCloseButtonClick() {
    CallHandler();
    gameObject().SetActive(false);
}

void BaseSaveUiController::CallHandler() {
    // The member is emptied before the call, so a second call, such as the one from OnPanelDisable
    // after a close click, finds nothing to run.
    if (auto handler = std::exchange(Handler, {})) handler();
}

void BaseSaveUiController::AddBackListener() {
    auto* button = backButton.Get();
    if (!button || backListener_) return;
    engine::Ref<BaseSaveUiController> self(this);
    backListener_ = button->onClick.AddListener([self] {
        if (auto* p = self.Get()) p->OnCloseButtonClick();
    });
}

void BaseSaveUiController::OnDisable() {
    // Runs first because the derived step may still need Handler, which is cleared below.
    OnPanelDisable();
    if (auto* text = flightsCountText.Get()) text->text.clear();
    if (auto* text = dateTimeSaveText.Get()) text->text.clear();
    if (auto* button = loadFromCloudButton.Get()) {
        button->onClick.RemoveListener(loadListener_);
        button->onClick.RemoveListener(loadCloseListener_);
    }
    if (auto* button = backButton.Get()) button->onClick.RemoveListener(backListener_);
    // Zero means "not added", which lets the next showing add its listeners again.
    loadListener_ = loadCloseListener_ = backListener_ = 0;
    RemoteSettings.reset();
    Handler = nullptr;
}

}  // namespace Services::GameService

WL_DEFINE_FIELDS(Services::GameService::BaseSaveUiController, engine::Behaviour, flightsCountText, dateTimeSaveText,
                 loadFromCloudButton, backButton)
