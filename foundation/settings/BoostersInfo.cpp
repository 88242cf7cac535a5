/*
 * Keeps booster counts, the list of offered types and the flight countdown, and queues a
 * GameSettings save when a setter or the countdown changes a value. Lookups by type go through
 * GetBoosterModel, which adds a missing model to the map, so a lookup can also change the record.
 * The active list and the model map are separate: a type may have a model without being offered.
 */
#include "foundation/settings/BoostersInfo.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/Random.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/SaveRequests.h"

namespace Settings::Game::Models {

void BaseBoosterModel::SetCount(std::int32_t value) {
    count_ = value;
    SaveRequests::Call<GameSettings>();
}

void BaseBoosterModel::SetTutorialShown(bool value) {
    tutorialShown_ = value;
    SaveRequests::Call<GameSettings>();
}

std::shared_ptr<BaseBoosterModel> BaseBoosterModel::ReadJson(JsonReader& reader) {
    return Json::ReadTagged<BaseBoosterModel, RocketBoosterModel, ReactiveForceBoosterModel, TimeFreezeBoosterModel>(
        reader);
}

std::shared_ptr<BaseBoosterModel> BaseBoosterModel::Make(BoosterTypes type, std::int32_t count) {
    switch (type) {
        case BoosterTypes::Rockets: return std::make_shared<RocketBoosterModel>(count);
        case BoosterTypes::ReactiveForce: return std::make_shared<ReactiveForceBoosterModel>(count);
        case BoosterTypes::TimeFreeze: return std::make_shared<TimeFreezeBoosterModel>(count);
    }
    throw std::out_of_range("No booster type " + ::Settings::EnumName(type));
}

BoostersInfo::BoostersInfo(const BoostersInfo& other) { *this = other; }

BoostersInfo& BoostersInfo::operator=(const BoostersInfo& other) {
    if (this == &other) return *this;
    reactiveForce_ = other.reactiveForce_;
    rockets_ = other.rockets_;
    reactiveForceTutorial_ = other.reactiveForceTutorial_;
    rocketsTutorial_ = other.rocketsTutorial_;
    flightsToActivate_ = other.flightsToActivate_;
    // Each model is cloned, because copying the map would share the pointers and a SetCount on one
    // record would show in the other. The clones go into a local map first, so modelsMap_ keeps
    // its earlier models if cloning throws.
    ModelsMap models;
    for (const auto& [type, model] : other.modelsMap_) models.Set(type, model ? model->Clone() : nullptr);
    modelsMap_ = std::move(models);
    activeBoosters_ = other.activeBoosters_;
    return *this;
}

BoostersInfo BoostersInfo::New() {
    BoostersInfo info;
    info.flightsToActivate_ = 7;
    info.modelsMap_.Set(BoosterTypes::Rockets, std::make_shared<RocketBoosterModel>(2));
    info.modelsMap_.Set(BoosterTypes::ReactiveForce, std::make_shared<ReactiveForceBoosterModel>(1));
    info.modelsMap_.Set(BoosterTypes::TimeFreeze, std::make_shared<TimeFreezeBoosterModel>(1));
    // The drawn type must stay last, because SplitTestType reads the last element as the variant.
    // A draw of exactly 0.5 gives TimeFreeze.
    info.activeBoosters_ = {BoosterTypes::Rockets,
                            engine::Random::Value() > 0.5f ? BoosterTypes::ReactiveForce : BoosterTypes::TimeFreeze};
    return info;
}

std::optional<BoosterTypes> BoostersInfo::SplitTestType() const {
    if (activeBoosters_.empty()) return std::nullopt;
    return activeBoosters_.back();
}

bool BoostersInfo::IsBoosterActive(BoosterTypes type) const {
    return std::find(activeBoosters_.begin(), activeBoosters_.end(), type) != activeBoosters_.end();
}

namespace {
// A value read from stored text may match none of these types, and Make throws for such a value,
// so callers test here before asking for a model.
bool IsBoosterType(BoosterTypes type) {
    return type == BoosterTypes::Rockets || type == BoosterTypes::ReactiveForce || type == BoosterTypes::TimeFreeze;
}
}  // namespace

std::vector<std::shared_ptr<BaseBoosterModel>> BoostersInfo::GetAvailableModels() {
    std::vector<std::shared_ptr<BaseBoosterModel>> models;
    for (const auto type : std::vector<BoosterTypes>(activeBoosters_))
        if (IsBoosterType(type)) models.push_back(GetBoosterModel(type));
    return models;
}

bool BoostersInfo::TryGetBoosterModel(BoosterTypes type, std::shared_ptr<BaseBoosterModel>& model) {
    if (!IsBoosterActive(type) || !IsBoosterType(type)) {
        model.reset();
        return false;
    }
    model = GetBoosterModel(type);
    return true;
}

const std::shared_ptr<BaseBoosterModel>& BoostersInfo::GetBoosterModel(BoosterTypes type) {
    // A null entry counts as missing and is replaced as well. No save is queued for the added
    // model.
    if (auto* found = modelsMap_.Find(type); found && *found) return *found;
    modelsMap_.Set(type, BaseBoosterModel::Make(type, 0));
    return *modelsMap_.Find(type);
}

bool BoostersInfo::ContributeToActivate() {
    // The zero test also protects the subtraction below: an unsigned 8-bit 0 less 1 would wrap to
    // 255.
    if (flightsToActivate_ == 0) return true;
    const auto& progress = CurrentRecords::Progress();
    if (!progress) return false;
    const auto& company = progress->gameModeInfos.companyModeInfo;
    if (!company.IsTutorialCompleted()) return false;
    // Below checkpoint 4 each call takes one off: a new record goes from 7 to 6 and returns false,
    // and the seventh call goes from 1 to 0 and returns true. From checkpoint 4 on, a single call
    // clears whatever is left.
    if (company.CheckpointNumber() < 4) {
        const std::uint8_t before = flightsToActivate_;
        flightsToActivate_ = static_cast<std::uint8_t>(before - 1);
        SaveRequests::Call<GameSettings>();
        return before == 1;
    }
    flightsToActivate_ = 0;
    SaveRequests::Call<GameSettings>();
    return true;
}

}  // namespace Settings::Game::Models
