#pragma once
// The player record of the progress record ("playerInfo"): the jet fighter's airplane record, the nuclear
// bombs, the difficulty, the developer and aim flags, and the stored game money.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/settings/AirplaneInfo.h"
#include "foundation/settings/GameEnums.h"
#include "foundation/settings/IActiveAndAvailable.h"
#include "foundation/settings/RecordEvent.h"
#include "foundation/settings/RecordJson.h"

namespace Settings::Game::Models {

using ::Game::Params::DifficultyType;

class DifficultyInfo {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.DifficultyInfo";

    /// `Normal`.
    static DifficultyInfo New();

    DifficultyType Type() const { return type_; }
    /// Stores, queues a save, then raises `onDifficultyChanged` with the new type.
    void SetType(DifficultyType type);

    /// Not stored.
    RecordEvent<DifficultyType> onDifficultyChanged;

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("_type", self.type_);
    }

private:
    DifficultyType type_{};
};

class NuclearBombInfo final : public IActiveAndAvailable {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.NuclearBombInfo";

    NuclearBombInfo() = default;
    /// Available, not switched on.
    static NuclearBombInfo New();

    bool IsAvailable() const override { return available_; }
    /// Setting true sets the flag and queues a save; false is ignored.
    void SetIsAvailable(bool value) override;
    /// Available and switched on.
    bool IsActive() const override { return available_ && active_; }
    /// Stores the flag, writes the launch modifier `NuclearBombs` and queues a save.
    void SetIsActive(bool value) override;

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("_available", self.available_);
        v("_active", self.active_);
    }

private:
    bool available_ = false;
    bool active_ = false;
};

class PlayerInfo {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.PlayerInfo";

    static PlayerInfo New();

    Airplane::JetFighterInfo jetFighterInfo;
    NuclearBombInfo nuclearBombInfo;
    DifficultyInfo difficultyInfo;

    /// Nothing writes it.
    const std::optional<std::string>& BonusTime() const { return bonusTime_; }
    /// Developers send no once-only or checkpoint analytics events and count no play time.
    bool IsDeveloper() const { return isDeveloper_; }
    /// Stores and queues a save.
    void SetIsDeveloper(bool value);
    bool IsAimActive() const { return isAimActive_; }
    /// Stores, raises `onAimSetActivate` with the new value and queues a save.
    void SetIsAimActive(bool value);
    /// The stored game money; only the money keeper writes it.
    std::int32_t Money() const { return money_; }
    /// Stores and queues a save.
    void SetMoney(std::int32_t value);

    /// Not stored.
    RecordEvent<bool> onAimSetActivate;

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("jetFighterInfo", self.jetFighterInfo);
        v("nuclearBombInfo", self.nuclearBombInfo);
        v("difficultyInfo", self.difficultyInfo);
        v("_bonusTime", self.bonusTime_);
        v("_isDeveloper", self.isDeveloper_);
        v("_isAimActive", self.isAimActive_);
        v("_money", self.money_);
    }

private:
    std::optional<std::string> bonusTime_;
    bool isDeveloper_ = false;
    bool isAimActive_ = false;
    std::int32_t money_ = 0;
};

}  // namespace Settings::Game::Models
