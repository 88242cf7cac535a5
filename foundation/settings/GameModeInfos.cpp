/*
 * Builds a new player's set of mode records and ranks two such sets by progress. `New` fills each
 * member from that record's own `New`, and `CompareTo` goes through selected numbers until one
 * differs.
 */
#include "foundation/settings/GameModeInfos.h"

#include "foundation/common/CompareExtensions.h"

namespace Settings::Game::Models {

GameModeInfos GameModeInfos::New() {
    GameModeInfos infos;
    infos.companyModeInfo = CompanyModeInfo::New();
    infos.hardModeCompanyInfo = HardCompanyModeInfo::New();
    infos.antiAircraftModeInfo = AntiAircraftModeInfo::New();
    infos.constructorModeInfo = ConstructorModeInfo::New();
    infos.airFightModeInfo = AirFightModeInfo::New();
    infos.freeModeInfo = FreeModeInfo::New();
    infos.pilotSchoolModeInfo = PilotSchoolModeInfo::New();
    return infos;
}

// Each later number counts only when all earlier ones are equal: checkpoint 5 beats checkpoint 4
// whatever the flight records say. The hard-mode and constructor records take no part, so sets
// that differ only there compare as 0.
int GameModeInfos::CompareTo(const GameModeInfos& other) const {
    namespace Order = Common::CompareExtensions;
    if (int c = Order::CompareTo(companyModeInfo.CheckpointNumber(), other.companyModeInfo.CheckpointNumber())) return c;
    if (int c = Order::CompareTo(companyModeInfo.TutorialCheckpointNumber(), other.companyModeInfo.TutorialCheckpointNumber()))
        return c;
    if (int c = Order::CompareTo(freeModeInfo.Record(), other.freeModeInfo.Record())) return c;
    if (int c = Order::CompareTo(antiAircraftModeInfo.Record(), other.antiAircraftModeInfo.Record())) return c;
    if (int c = Order::CompareTo(airFightModeInfo.Record(), other.airFightModeInfo.Record())) return c;
    if (int c = Order::CompareTo(freeModeInfo.MissionsCompletedCount(), other.freeModeInfo.MissionsCompletedCount())) return c;
    return Order::CompareTo(pilotSchoolModeInfo.SuccessfulLandings(), other.pilotSchoolModeInfo.SuccessfulLandings());
}

}  // namespace Settings::Game::Models
