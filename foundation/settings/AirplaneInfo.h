#pragma once
// One airplane's saved record: whether it is available and owned, and its upgrade slots. The seven propeller
// airplanes' records form "airplaneInfos" of the progress record; the jet fighter's record lives in the player
// record.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/settings/ComponentsInfo.h"
#include "foundation/settings/GameEnums.h"
#include "foundation/settings/IActiveAndAvailable.h"
#include "foundation/settings/RecordJson.h"

namespace Settings::Game::Models::Airplane {

namespace Params = ::Game::Airplane::Params;

class AirplaneInfo {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.Airplane.AirplaneInfo";
    static constexpr std::int32_t AIRPLANES_COUNT = 8;

    AirplaneInfo() = default;
    AirplaneInfo(const AirplaneInfo&) = default;
    AirplaneInfo& operator=(const AirplaneInfo&) = default;
    virtual ~AirplaneInfo() = default;

    /// Every slot at the airplane's default level; `SPAD_S7` is available and owned, every other type is not.
    static AirplaneInfo New(Params::AirplaneType type);

    /// "Airplane: [{type name}]".
    virtual std::string ToString() const;
    virtual bool IsAvailable() const { return isAvailable_; }
    /// Setting true sets the flag and queues a save; false is ignored.
    virtual void SetIsAvailable(bool value);
    virtual bool IsPurchased() const { return isPurchased_; }
    /// Setting true sets the flag and queues a save; false is ignored.
    virtual void SetIsPurchased(bool value);
    Params::AirplaneType Type() const { return type_; }

    /// The record of `type` in the progress record in use: the jet fighter's for `JetFight`, else the first of
    /// "airplaneInfos" with that type. Raises std::logic_error without a progress record and std::out_of_range
    /// when there is no such record.
    static AirplaneInfo& Get(Params::AirplaneType type);
    /// The highest type among the available records of "airplaneInfos" (the jet is not counted); -1 when none is.
    static Params::AirplaneType MaxAvailable();
    /// The 0-based level of the company checkpoint: -1 for a checkpoint at or below 0, else level - 1.
    static std::int32_t CompanyActive();
    /// Makes available every airplane up to the one that `checkPoint` opens (checkpoints 1-3 open type 0, 4-6
    /// type 1, ..., 19-21 type 6); queues nothing.
    static void OpenNewAirplane(std::int32_t checkPoint);

    Components::ComponentsInfo componentsInfo;
    Components::AddComponentsInfo addComponentsInfo;

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        LevelAndFlagFields(self, v);
        v("_type", self.type_);
    }

protected:
    /// The stored members before "_type", in stored order.
    template <typename Self, typename V>
    static void LevelAndFlagFields(Self& self, V& v) {
        v("componentsInfo", self.componentsInfo);
        v("addComponentsInfo", self.addComponentsInfo);
        v("_isPurchased", self.isPurchased_);
        v("_isAvailable", self.isAvailable_);
    }

    void Fill(Params::AirplaneType type);

    bool isPurchased_ = false;
    bool isAvailable_ = false;
    Params::AirplaneType type_{};
};

class JetFighterInfo final : public AirplaneInfo, public IActiveAndAvailable {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.Airplane.JetFighterInfo";

    /// An empty record (what a stored text is read into) is already the jet's.
    JetFighterInfo() { type_ = Params::AirplaneType::JetFight; }
    /// The `JetFight` record: available and owned from the start, not switched on.
    static JetFighterInfo New();

    bool IsAvailable() const override { return isAvailable_; }
    /// Setting true sets both the owned and the available flag (no save queued); false is ignored.
    void SetIsAvailable(bool value) override;
    /// Always raises std::logic_error: the jet is owned by being available.
    void SetIsPurchased(bool value) override;
    /// Available and switched on.
    bool IsActive() const override { return isAvailable_ && active_; }
    /// Stores the flag, writes the launch modifier `JetFighter` and queues a save.
    void SetIsActive(bool value) override;

    /// The jet's own member comes first, then the airplane record's. Its type is always `JetFight`: a stored
    /// text without it, or with another type, still reads as the jet.
    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("_active", self.active_);
        AirplaneInfo::LevelAndFlagFields(Json::AsBase<AirplaneInfo>(self), v);
        Json::Fixed<Params::AirplaneType, Params::AirplaneType::JetFight> type;
        v("_type", type);
    }

private:
    bool active_ = false;
};

}  // namespace Settings::Game::Models::Airplane
