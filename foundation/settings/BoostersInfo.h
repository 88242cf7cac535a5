#pragma once
// The saved boosters record of the progress record ("boostersInfo"): one model per booster type (count and
// whether its tutorial was shown), the list of boosters offered to this player, and the countdown of flights
// before boosters are offered at all.
//
// Models are shared objects (the booster panels and the airplane's boosters keep them); copying a
// `BoostersInfo` copies its models.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/settings/GameEnums.h"
#include "foundation/settings/OrderedMap.h"
#include "foundation/settings/RecordJson.h"

namespace Settings::Game {
class GameSettings;
}

namespace Settings::Game::Models {

using ::Game::Boosters::Utils::BoosterTypes;

class BaseBoosterModel {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.BaseBoosterModel";

    virtual ~BaseBoosterModel() = default;

    BoosterTypes Type() const { return type_; }
    std::int32_t Count() const { return count_; }
    /// Stores and queues a save.
    void SetCount(std::int32_t value);
    bool TutorialShown() const { return tutorialShown_; }
    /// Stores and queues a save.
    void SetTutorialShown(bool value);

    virtual std::shared_ptr<BaseBoosterModel> Clone() const = 0;
    virtual void WriteJson(JsonWriter& writer) const = 0;
    /// Builds the model class named by the tag; null gives nullptr.
    static std::shared_ptr<BaseBoosterModel> ReadJson(JsonReader& reader);
    /// A model of the class that belongs to `type` (raises std::out_of_range for a value that names no type).
    static std::shared_ptr<BaseBoosterModel> Make(BoosterTypes type, std::int32_t count);

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("type", self.type_);
        v("count", self.count_);
        v("tutorialShown", self.tutorialShown_);
    }

protected:
    BaseBoosterModel(BoosterTypes type, std::int32_t count) : type_(type), count_(count) {}
    BaseBoosterModel(const BaseBoosterModel&) = default;
    BaseBoosterModel& operator=(const BaseBoosterModel&) = default;

private:
    BoosterTypes type_{};
    std::int32_t count_ = 0;
    bool tutorialShown_ = false;
};

template <typename Derived, BoosterTypes kType>
class BoosterModel : public BaseBoosterModel {
public:
    explicit BoosterModel(std::int32_t count = 0) : BaseBoosterModel(kType, count) {}
    std::shared_ptr<BaseBoosterModel> Clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
    void WriteJson(JsonWriter& writer) const override {
        Json::Codec<Derived>::Write(writer, static_cast<const Derived&>(*this));
    }
    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        BaseBoosterModel::Fields(Json::AsBase<BaseBoosterModel>(self), v);
    }
};

class RocketBoosterModel final : public BoosterModel<RocketBoosterModel, BoosterTypes::Rockets> {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.RocketBoosterModel";
    using BoosterModel::BoosterModel;
};

class ReactiveForceBoosterModel final : public BoosterModel<ReactiveForceBoosterModel, BoosterTypes::ReactiveForce> {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.ReactiveForceBoosterModel";
    using BoosterModel::BoosterModel;
};

class TimeFreezeBoosterModel final : public BoosterModel<TimeFreezeBoosterModel, BoosterTypes::TimeFreeze> {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.TimeFreezeBoosterModel";
    /// Seconds of slow motion.
    static constexpr float FREEZE_TIME = 3.0f;
    using BoosterModel::BoosterModel;
};

class BoostersInfo {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.BoostersInfo";
    using ModelsMap = OrderedMap<BoosterTypes, std::shared_ptr<BaseBoosterModel>>;

    BoostersInfo() = default;
    BoostersInfo(const BoostersInfo& other);
    BoostersInfo& operator=(const BoostersInfo& other);
    BoostersInfo(BoostersInfo&&) noexcept = default;
    BoostersInfo& operator=(BoostersInfo&&) noexcept = default;

    /// Models Rockets 2, ReactiveForce 1, TimeFreeze 1; active [Rockets, then ReactiveForce when a uniform draw
    /// is above 0.5, else TimeFreeze]; 7 flights to activate.
    static BoostersInfo New();

    /// Boosters are offered ("flightsToActivate" is 0).
    bool IsEnabled() const { return flightsToActivate_ == 0; }
    std::uint8_t FlightsToActivate() const { return flightsToActivate_; }
    /// The last active booster type (the booster split test's variant); nullopt when the list is empty.
    std::optional<BoosterTypes> SplitTestType() const;
    std::span<const BoosterTypes> ActiveTypes() const { return activeBoosters_; }
    bool IsBoosterActive(BoosterTypes type) const;
    /// The model of each active type, in list order (a stored value that names no booster type is skipped).
    std::vector<std::shared_ptr<BaseBoosterModel>> GetAvailableModels();
    /// The type's model when the type is active (and names a booster type).
    bool TryGetBoosterModel(BoosterTypes type, std::shared_ptr<BaseBoosterModel>& model);
    /// The type's model, active or not; a type that the stored text lacked gets an empty model (count 0). A value
    /// that names no booster type raises std::out_of_range.
    const std::shared_ptr<BaseBoosterModel>& GetBoosterModel(BoosterTypes type);
    /// Counts a pre-flight offer towards activation; true when boosters are offered now.
    bool ContributeToActivate();

    const ModelsMap& Models() const { return modelsMap_; }

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("reactiveForce", self.reactiveForce_);
        v("rockets", self.rockets_);
        v("reactiveForceTutorial", self.reactiveForceTutorial_);
        v("rocketsTutorial", self.rocketsTutorial_);
        v("flightsToActivate", self.flightsToActivate_);
        v("_modelsMap", self.modelsMap_);
        v("_activeBoosters", self.activeBoosters_);
    }

private:
    friend class Settings::Game::GameSettings;  // the upgrade step of version 113 moves the legacy members

    // legacy members, moved into the models by the upgrade step of version 113
    std::int32_t reactiveForce_ = 0;
    std::int32_t rockets_ = 0;
    bool reactiveForceTutorial_ = false;
    bool rocketsTutorial_ = false;

    std::uint8_t flightsToActivate_ = 0;
    ModelsMap modelsMap_;
    std::vector<BoosterTypes> activeBoosters_;
};

}  // namespace Settings::Game::Models
