/*
 * Runs the shop panel: section tabs, rewarded ads for money and boosters, and the switches of the
 * jet fighter and the nuclear bomb. `Initialize` must come first, as it wires the widgets and
 * allows `RefreshView` to run on enabling. An ad offer switches its button off, queues a request
 * with a reward and an end callback, and gets the button back from the end callback or at once if
 * the request was refused. Rewards change the settings first and are then saved to the cloud.
 * Callbacks hold a `Ref` to the shop, so one that arrives after it is gone does nothing.
 */
#include "menu/shop/Shop.h"

#include <stdexcept>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/common/NumberFormat.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/money/MoneyUpdateSource.h"
#include "foundation/settings/AirplaneInfo.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/MainSettingsManager.h"
#include "services/ads/CasAdvertisementManager.h"

namespace Menu::UI {
namespace {

using ::Game::Boosters::Utils::BoosterTypes;
using ::Settings::MainSettingsManager;

// False means that there is no ad manager or that it did not take the request; the caller must
// then switch its button back on itself.
bool RequestRewarded(Services::Ads::AdTypes type, Services::Ads::Action reward, Services::Ads::Action end) {
    auto* ads = Services::Ads::CasAdvertisementManager::Instance();
    return ads && ads->TryEnqueueShowRewardedRequest(type, {std::move(reward), std::move(end)});
}

::Settings::Game::Models::IActiveAndAvailable& ItemOf(bool jetFighter) {
    auto& player = MainSettingsManager::GameSettings().playerInfo;
    if (jetFighter) return player.jetFighterInfo;
    return player.nuclearBombInfo;
}

const char* BoosterName(BoosterTypes type) {
    switch (type) {
        case BoosterTypes::Rockets: return "Rockets";
        case BoosterTypes::ReactiveForce: return "ReactiveForce";
        case BoosterTypes::TimeFreeze: return "TimeFreeze";
    }
    return "?";
}

}  // namespace

// Call it once per shop: a second call would add another listener to the money buttons and the
// switches. A missing reward table throws here, before anything is wired.
void Shop::Initialize() {
    if (!rewardedMoneyTable.Get())
        throw std::runtime_error("Shop: " + gameObject().Path() + " has no rewardedMoneyTable");
    auto& boosters = MainSettingsManager::GameSettings().boostersInfo;
    for (const auto& group : boosterGroups) group.SetActive(boosters.IsBoosterActive(group.type));

    const engine::Ref<Shop> self(this);
    const auto wireOffer = [&](BoosterTypes type) {
        // `GroupOf` throws when the type has no group, so all three groups must exist even if
        // their boosters are not active. A group without a button is fine.
        auto* button = GroupOf(type).perAdsButton.Get();
        if (!button) return;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, type] {
            if (auto* shop = self.Get()) shop->BuyBoosterPerAds(type);
        });
    };
    wireOffer(BoosterTypes::Rockets);
    wireOffer(BoosterTypes::ReactiveForce);
    wireOffer(BoosterTypes::TimeFreeze);
    for (const auto& ref : moneyPerAdsButtons)
        if (auto* button = ref.Get())
            button->onClick.AddListener([self] {
                if (auto* shop = self.Get()) shop->BuyMoneyPerAds();
            });

    WireSwitches(true);
    WireSwitches(false);

    for (const auto& ref : shopSectionButtons)
        if (auto* tab = ref.Get()) tab->Initialize(*this);

    // `OnEnable` skips the refresh until this is set, so a shop that is already showing is
    // refreshed here instead.
    initialized_ = true;
    if (isActiveAndEnabled()) RefreshView();
}

void Shop::Open(ShopSection section) {
    // The tabs are set before the object is switched on, so a hidden shop appears with the
    // requested section already open.
    for (const auto& ref : shopSectionButtons) {
        auto* tab = ref.Get();
        if (!tab) continue;
        if (tab->section == section)
            tab->ShowPanel();
        else
            tab->HidePanel();
    }
    gameObject().SetActive(true);
}

void Shop::Open(int section) {
    // Checked before the cast. The range relies on `Best` being the lowest section and `Fun` the
    // highest, so a section added outside it would be refused here.
    if (section < static_cast<int>(ShopSection::Best) || section > static_cast<int>(ShopSection::Fun)) {
        engine::Log::Error("Shop: " + gameObject().Path() + " has no section " + std::to_string(section));
        return;
    }
    Open(static_cast<ShopSection>(section));
}

std::int32_t Shop::RewardedMoney() const {
    const auto* table = rewardedMoneyTable.Get();
    if (!table) throw std::runtime_error("Shop: " + gameObject().Path() + " has no rewardedMoneyTable");
    // Looked up at each call, so the reward follows the player's current value and not the one at
    // `Initialize`.
    const auto level = ::Settings::Game::Models::Airplane::AirplaneInfo::MaxAvailable();
    return table->GetRewardedMoney(static_cast<int>(level));
}

void Shop::BuyMoneyPerAds() {
    // Switched off before the request, so a second tap cannot queue another ad while this one is
    // pending.
    SetActive(moneyPerAdsButtons, false);
    const engine::Ref<Shop> self(this);
    const bool queued = RequestRewarded(
        Services::Ads::AdTypes::RewardedMoney,
        [self] {
            if (auto* shop = self.Get()) shop->OnMoneyRewarded();
        },
        [self] {
            if (auto* shop = self.Get()) SetActive(shop->moneyPerAdsButtons, true);
        });
    if (!queued) SetActive(moneyPerAdsButtons, true);
}

void Shop::OnMoneyRewarded() {
    // The money is added before the save below, so the saved settings include it.
    Money::MoneyUpdateSource::IncreaseMoney(RewardedMoney());
    CloseOtherPanels();
    MainSettingsManager::SaveToCloud<::Settings::Game::GameSettings>();
}

void Shop::BuyBoosterRocketsPerAds() { BuyBoosterPerAds(BoosterTypes::Rockets); }
void Shop::BuyBoosterForcePerAds() { BuyBoosterPerAds(BoosterTypes::ReactiveForce); }
void Shop::BuyBoosterFreezePerAds() { BuyBoosterPerAds(BoosterTypes::TimeFreeze); }

void Shop::BuyBoosterPerAds(BoosterTypes type) {
    GroupOf(type).SetActiveAdsButton(false);
    const engine::Ref<Shop> self(this);
    // One function for both outcomes: the ad manager gets it as the end callback, and a refused
    // request calls it directly.
    const auto end = [self, type] {
        if (auto* shop = self.Get()) shop->GroupOf(type).SetActiveAdsButton(true);
    };
    const bool queued = RequestRewarded(
        Services::Ads::AdTypes::RewardedBooster,
        [self, type] {
            if (auto* shop = self.Get()) shop->OnBoosterRewarded(type);
        },
        end);
    if (!queued) end();
}

void Shop::OnBoosterRewarded(BoosterTypes type) {
    const auto& model = MainSettingsManager::GameSettings().boostersInfo.GetBoosterModel(type);
    // A count of 2 becomes 3, and the text, read back from the model, shows "x 3".
    model->SetCount(model->Count() + 1);
    GroupOf(type).SetCountText(model->Count());
    CloseOtherPanels();
    MainSettingsManager::SaveToCloud<::Settings::Game::GameSettings>();
}

// Returns the first group of the type, by reference into `boosterGroups`. The throw names the
// shop's path and the type, which points to the scene object that lacks the group.
BoosterShopGroup& Shop::GroupOf(BoosterTypes type) {
    for (auto& group : boosterGroups)
        if (group.type == type) return group;
    throw std::runtime_error("Shop: " + gameObject().Path() + " has no booster group of type " + BoosterName(type));
}

void Shop::CloseOtherPanels() {
    // The first entry is the panel to return to: of three panels, the first is switched on and the
    // other two off.
    for (std::size_t i = 0; i < panelsToClose.size(); ++i)
        if (auto* panel = panelsToClose[i].Get()) panel->SetActive(i == 0);
}

// The order is fixed and an unset toggle stays as null, because `OnSwitchChanged` finds a toggle's
// partner by its index.
std::vector<engine::Toggle*> Shop::JetFightToggles() const { return {jetFightToggle.Get(), jetFightPackToggle.Get()}; }

std::vector<engine::Toggle*> Shop::NuclearBombToggles() const {
    return {nuclearBombToggle.Get(), nuclearBombPackToggle.Get()};
}

void Shop::WireSwitches(bool jetFighter) {
    const auto toggles = jetFighter ? JetFightToggles() : NuclearBombToggles();
    const engine::Ref<Shop> self(this);
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        auto* toggle = toggles[i];
        if (!toggle) continue;
        // The index tells the handler which toggle of the pair was changed.
        const auto id = toggle->onValueChanged.AddListener([self, jetFighter, i](bool value) {
            if (auto* shop = self.Get()) shop->OnSwitchChanged(jetFighter, i, value);
        });
        // Kept with its toggle, so `OnDestroy` can remove exactly this listener.
        toggleWirings_.push_back({engine::MakeRef(toggle), id});
    }
}

void Shop::OnSwitchChanged(bool jetFighter, std::size_t toggleIndex, bool value) {
    const auto toggles = jetFighter ? JetFightToggles() : NuclearBombToggles();
    auto& item = ItemOf(jetFighter);
    if (!item.IsAvailable()) {
        // An item the player does not have cannot be switched on: the toggle goes back to off,
        // without a notification that would call this handler again.
        if (auto* toggle = toggles[toggleIndex]) toggle->SetIsOnWithoutNotify(false);
        return;
    }
    item.SetIsActive(value);
    // The pair shows one setting: index 0 updates toggle 1, and index 1 updates toggle 0. A
    // notification here would run the handler a second time for the same change.
    if (auto* other = toggles[1 - toggleIndex]) other->SetIsOnWithoutNotify(value);
    // The item's setter writes its launch modifier whatever the launch's mode; recomputing the flags for that mode
    // keeps the jet out of a mode whose launch never takes it.
    if (Menu::Settings::GameLoadParams::HasInstance()) Menu::Settings::GameLoadParams::Settings().Modifiers().Refresh();
}

void Shop::RefreshView() {
    // Returns early because `RewardedMoney` throws without a table.
    if (!rewardedMoneyTable.Get()) return;
    const auto amount = "+" + Common::Extensions::ToMoneyFormattedString(RewardedMoney(), '\'');
    for (const auto& ref : moneyPerAdsTexts)
        if (auto* text = ref.Get()) text->text = amount;
    auto& settings = MainSettingsManager::GameSettings();
    for (const auto& group : boosterGroups) {
        // The groups of inactive boosters were hidden by `Initialize`, so their counts are not
        // needed.
        if (!settings.boostersInfo.IsBoosterActive(group.type)) continue;
        group.SetCountText(settings.boostersInfo.GetBoosterModel(group.type)->Count());
    }
    const bool jet = settings.playerInfo.jetFighterInfo.IsActive();
    const bool nuclear = settings.playerInfo.nuclearBombInfo.IsActive();
    // Set without notification, since this only displays the stored state; a notification would
    // write it back through `OnSwitchChanged`.
    for (auto* toggle : JetFightToggles())
        if (toggle) toggle->SetIsOnWithoutNotify(jet);
    for (auto* toggle : NuclearBombToggles())
        if (toggle) toggle->SetIsOnWithoutNotify(nuclear);
}

void Shop::OnEnable() {
    if (initialized_) RefreshView();
}

void Shop::OnDestroy() {
    wasDestroyed_ = true;
    // Toggles may outlive the shop, so its listeners are taken off them; a toggle that is already
    // gone is skipped.
    for (const auto& wiring : toggleWirings_)
        if (auto* toggle = wiring.toggle.Get()) toggle->onValueChanged.RemoveListener(wiring.id);
    toggleWirings_.clear();
}

}  // namespace Menu::UI

WL_DEFINE_FIELDS(Menu::UI::Shop, engine::Behaviour, panelsToClose, jetFightToggle, jetFightPackToggle, nuclearBombToggle,
                 nuclearBombPackToggle, moneyPerAdsButtons, moneyPerAdsTexts, boosterGroups, shopSectionButtons,
                 rewardedMoneyTable)
