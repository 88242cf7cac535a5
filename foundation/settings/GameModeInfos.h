#pragma once
// One progress record per game mode ("gameModeInfos" of the progress record). The second stage of the progress
// order of the cloud copy.
#include <string_view>

#include "foundation/settings/CompanyModeInfo.h"
#include "foundation/settings/ModeInfos.h"
#include "foundation/settings/RecordJson.h"

namespace Settings::Game::Models {

class GameModeInfos {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.GameModeInfos";

    static GameModeInfos New();

    CompanyModeInfo companyModeInfo;
    HardCompanyModeInfo hardModeCompanyInfo;
    AntiAircraftModeInfo antiAircraftModeInfo;
    ConstructorModeInfo constructorModeInfo;
    AirFightModeInfo airFightModeInfo;
    FreeModeInfo freeModeInfo;
    PilotSchoolModeInfo pilotSchoolModeInfo;

    /// -1, 0 or 1 over, in this order: company checkpoint, company tutorial checkpoint, free-flight record,
    /// air-defence record, air-fight record, free-flight missions completed, pilot-school landings.
    int CompareTo(const GameModeInfos& other) const;

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("companyModeInfo", self.companyModeInfo);
        v("hardModeCompanyInfo", self.hardModeCompanyInfo);
        v("antiAircraftModeInfo", self.antiAircraftModeInfo);
        v("constructorModeInfo", self.constructorModeInfo);
        v("airFightModeInfo", self.airFightModeInfo);
        v("freeModeInfo", self.freeModeInfo);
        v("pilotSchoolModeInfo", self.pilotSchoolModeInfo);
    }
};

}  // namespace Settings::Game::Models
