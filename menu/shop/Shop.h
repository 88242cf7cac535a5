#pragma once
// The shop window: tabbed sections, the counts of the boosters offered to this player, the switches of the jet
// fighter and of the nuclear bombs (two toggles each, kept in step), and money and boosters for a rewarded
// advertisement. Started once by the menu's initializer list; the hangar's shop button opens it at a section.
//
// The shop keeps no state of its own: counts, flags and money live in the progress record and the money keeper.
// An offer's buttons are hidden from the request of an advertisement until that advertisement has ended, so one
// offer is never asked for twice at once; a refused request (no ad service) brings them back at once and pays
// nothing. A switch changes the item's active flag and then recomputes the launch modifiers for the launch's mode,
// so a switch never leaves a modifier on in a mode that does not take it. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/common/RewardedMoneyTable.h"
#include "foundation/core/IInitializableController.h"
#include "menu/shop/BoosterShopGroup.h"
#include "menu/shop/ShopSection.h"
#include "menu/shop/ShopSectionButton.h"

namespace Menu::UI {

class Shop : public engine::Behaviour, public Core::IInitializableController {
public:
    /// After a reward only the first of them stays active (the shop's own window, the rest closed).
    std::vector<engine::Ref<engine::GameObject>> panelsToClose;
    engine::Ref<engine::Toggle> jetFightToggle;
    engine::Ref<engine::Toggle> jetFightPackToggle;
    engine::Ref<engine::Toggle> nuclearBombToggle;
    engine::Ref<engine::Toggle> nuclearBombPackToggle;
    /// The rewarded-money offers (several places, one reward).
    std::vector<engine::Ref<engine::Button>> moneyPerAdsButtons;
    /// The amount texts of the rewarded-money offers.
    std::vector<engine::Ref<engine::Text>> moneyPerAdsTexts;
    /// One group per booster type.
    std::vector<BoosterShopGroup> boosterGroups;
    std::vector<engine::Ref<ShopSectionButton>> shopSectionButtons;
    /// Money amounts per progress level.
    engine::AssetRef<Data::RewardedMoneyTable> rewardedMoneyTable;

    WL_FIELDS(Shop)
    WL_METHODS(Shop, engine::Behaviour, WL_METHOD(Shop, BuyMoneyPerAds), WL_METHOD(Shop, BuyBoosterRocketsPerAds),
               WL_METHOD(Shop, BuyBoosterForcePerAds), WL_METHOD(Shop, BuyBoosterFreezePerAds))

public:
    std::int16_t SortId() const override { return 0; }
    bool WasDestroyed() const override { return wasDestroyed_; }
    /// Shows the groups of the active boosters, wires the offers, the switches and the tabs. A booster type without
    /// its group, or no `rewardedMoneyTable`, is a scene error (std::runtime_error naming it and the shop's path).
    void Initialize() override;

    /// Shows `section`'s tab and panel, hides every other tab's, then switches the shop's object on.
    void Open(ShopSection section);
    /// `Open` with the section's number (a value outside the sections is logged and ignored).
    void Open(int section);

    void BuyMoneyPerAds();
    void BuyBoosterRocketsPerAds();
    void BuyBoosterForcePerAds();
    void BuyBoosterFreezePerAds();

    /// Switches the objects of the components of `objects` on or off (unset entries are skipped).
    template <typename T>
    static void SetActive(const std::vector<engine::Ref<T>>& objects, bool state) {
        for (const auto& object : objects)
            if (auto* live = object.Get()) live->gameObject().SetActive(state);
    }

    /// The money one rewarded advertisement pays now (the player's progress level in `rewardedMoneyTable`).
    std::int32_t RewardedMoney() const;
    /// The toggles of each item, in order.
    std::vector<engine::Toggle*> JetFightToggles() const;
    std::vector<engine::Toggle*> NuclearBombToggles() const;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void BuyBoosterPerAds(::Game::Boosters::Utils::BoosterTypes type);
    void OnMoneyRewarded();
    void OnBoosterRewarded(::Game::Boosters::Utils::BoosterTypes type);
    BoosterShopGroup& GroupOf(::Game::Boosters::Utils::BoosterTypes type);
    void CloseOtherPanels();
    void RefreshView();
    void WireSwitches(bool jetFighter);
    void OnSwitchChanged(bool jetFighter, std::size_t toggleIndex, bool value);

    struct Wiring {
        engine::Ref<engine::Toggle> toggle;
        std::uint64_t id = 0;
    };
    std::vector<Wiring> toggleWirings_;
    bool initialized_ = false;
    bool wasDestroyed_ = false;
};

}  // namespace Menu::UI
