/*
 * Creates airplane records, finds them in the loaded progress record and turns on their available
 * and owned flags. The base setters can only raise a flag and then request a save. Opening by
 * checkpoint converts the checkpoint to a 0-based airplane type and writes the flags directly. The
 * jet overrides the setters, since its availability brings ownership with it and it can also be
 * switched on and off.
 */
#include "foundation/settings/AirplaneInfo.h"

#include <stdexcept>

#include "foundation/settings/CompanyModeInfo.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/RecordHooks.h"
#include "foundation/settings/SaveRequests.h"

namespace Settings::Game::Models::Airplane {
namespace {

GameSettings& Progress() {
    const auto& progress = CurrentRecords::Progress();
    if (!progress) throw std::logic_error("No progress record is installed");
    return *progress;
}

}  // namespace

// Shared by both New functions. It leaves the owned and available flags to the caller.
void AirplaneInfo::Fill(Params::AirplaneType type) {
    type_ = type;
    componentsInfo = Components::ComponentsInfo::New(type);
    addComponentsInfo = Components::AddComponentsInfo::New(type);
}

AirplaneInfo AirplaneInfo::New(Params::AirplaneType type) {
    AirplaneInfo info;
    info.Fill(type);
    info.isPurchased_ = type == Params::AirplaneType::SPAD_S7;
    info.isAvailable_ = type == Params::AirplaneType::SPAD_S7;
    return info;
}

std::string AirplaneInfo::ToString() const { return "Airplane: [" + ::Settings::EnumName(type_) + "]"; }

void AirplaneInfo::SetIsAvailable(bool value) {
    if (!value) return;
    isAvailable_ = true;
    SaveRequests::Call<GameSettings>();
}

void AirplaneInfo::SetIsPurchased(bool value) {
    if (!value) return;
    isPurchased_ = true;
    SaveRequests::Call<GameSettings>();
}

AirplaneInfo& AirplaneInfo::Get(Params::AirplaneType type) {
    auto& progress = Progress();
    // The jet is not in the list, so it is handled before the search. The result is a base
    // reference, but the virtual setters still reach the jet's own versions.
    if (type == Params::AirplaneType::JetFight) return progress.playerInfo.jetFighterInfo;
    for (auto& record : progress.airplaneInfos)
        if (record.Type() == type) return record;
    throw std::out_of_range("No saved record of " + ::Settings::EnumName(type));
}

Params::AirplaneType AirplaneInfo::MaxAvailable() {
    // Starting at -1 lets type 0 win the first comparison. Callers must expect -1 cast into the
    // enum; OpenNewAirplane copes by comparing integers.
    int highest = -1;
    for (const auto& record : Progress().airplaneInfos)
        if (record.IsAvailable() && static_cast<int>(record.Type()) > highest) highest = static_cast<int>(record.Type());
    return static_cast<Params::AirplaneType>(highest);
}

std::int32_t AirplaneInfo::CompanyActive() {
    const std::int32_t checkpoint = Progress().gameModeInfos.companyModeInfo.CheckpointNumber();
    if (checkpoint <= 0) return -1;
    return BaseCompanyModeInfo::GetLevelByPoint(checkpoint) - 1;
}

void AirplaneInfo::OpenNewAirplane(std::int32_t checkPoint) {
    const auto& progress = CurrentRecords::Progress();
    // Without a record this returns quietly, unlike the lookups above, which throw. The check must
    // precede MaxAvailable, which is one of those.
    if (!progress) return;
    const int newType = checkPoint <= 0 ? -1 : BaseCompanyModeInfo::GetLevelByPoint(checkPoint) - 1;
    const int maxAvailable = static_cast<int>(MaxAvailable());
    // Progress never closes airplanes: an earlier checkpoint than the one already reached changes
    // nothing.
    if (maxAvailable >= newType) return;
    for (auto& record : progress->airplaneInfos) {
        const int type = static_cast<int>(record.Type());
        // With type 0 as the highest available, checkpoint 8 gives type 2, so types 1 and 2 open.
        // The flag is written directly because SetIsAvailable would request a save for each
        // record.
        if (type > maxAvailable && type <= newType) record.isAvailable_ = true;
    }
}

JetFighterInfo JetFighterInfo::New() {
    JetFighterInfo info;
    info.Fill(Params::AirplaneType::JetFight);
    info.isPurchased_ = true;
    info.isAvailable_ = true;
    info.active_ = false;
    return info;
}

void JetFighterInfo::SetIsAvailable(bool value) {
    if (!value) return;
    // Both flags rise together, because SetIsPurchased throws for the jet and cannot set ownership
    // separately.
    isPurchased_ = true;
    isAvailable_ = true;
}

void JetFighterInfo::SetIsPurchased(bool) {
    throw std::logic_error("Don't use field \"IsPurchased\" shouldn't be used for JetFighter");
}

void JetFighterInfo::SetIsActive(bool value) {
    // Stored without looking at availability; IsActive combines the two flags when it is read.
    active_ = value;
    RecordHooks::LaunchModifiers()->SetJetFighter(value);
    SaveRequests::Call<GameSettings>();
}

}  // namespace Settings::Game::Models::Airplane
