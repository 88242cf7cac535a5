// Free flight on the game scene, flown by the test pilot with the first mission accepted: the card, the arrow and
// the distance to the gate; flying through the gate completes the mission once; the distance read-out follows the
// flight once a second and raises the record; the lost flight's saver stores the read-out's distance as the new
// record and adds it to the statistics.
#include <gtest/gtest.h>

#include <stdexcept>

#include "aircraft/armor/EnemyArmorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "foundation/common/NumberFormat.h"
#include "foundation/settings/ModeInfos.h"
#include "gameplay/display/AirplanePointerController.h"
#include "gameplay/modes/free/FreeModeController.h"
#include "gameplay/modes/free/MissionDistanceController.h"
#include "gameplay/modes/free/MissionKillObject.h"
#include "gameplay/modes/free/MissionTriggerObject.h"
#include "gameplay/modes/free/MissionUiController.h"
#include "gameplay/modes/free/NextAerodromeDistanceController.h"
#include "gameplay/modes/free/RecordDistanceController.h"
#include "gameplay/scenario/DistanceController.h"
#include "gameplay/display/EndPanelSources.h"
#include "tests/gameplay/modes/ModeFlightFixture.h"

namespace modes_test {
namespace {

using Common::Extensions::ToDistanceString;
using Game::Modes::Free::FreeModeController;
using Settings::Game::Models::MissionStatusTypes;

// The accessors are static, so that lambdas without a capture can use them too. Controller()
// dereferences the instance unchecked and is valid only after Fly has loaded the scene.
class FreeFlightTest : public ModeFlightFixture {
public:
    static Settings::Game::Models::FreeModeInfo& Info() { return Progress().gameModeInfos.freeModeInfo; }
    static FreeModeController& Controller() { return *FreeModeController::Instance(); }
    // The three flags stand, in order, for no mission, mission active and mission completed; one
    // of them is expected to be shown at a time.
    static std::vector<bool> StatusShown() {
        std::vector<bool> shown;
        for (const auto& status : Controller().uiModeStatusObjects) shown.push_back(status.Get()->activeSelf());
        return shown;
    }
    static std::string Text(const engine::Ref<engine::Text>& text) { return text.Get()->text; }
};

// Follows one flight from start to end panel. The record and the mission are stored before Fly,
// because the controller reads them when the scene starts.
TEST_F(FreeFlightTest, TheFirstMissionsGateCompletesItAndTheDistanceBeatsTheRecord) {
    fatalExceptions = true;
    Info().SetRecord(0.5f);
    Info().SetMissionIndex(0);
    Info().SetMissionStatus(MissionStatusTypes::Active);
    const float total = Progress().statistics.TotalDistance();
    Fly(GameMode::Free);
    ASSERT_NE(FreeModeController::Instance(), nullptr);
    auto& free = Controller();
    ASSERT_EQ(free.missionObjects.size(), 25u);

    // The start: the card shows the first mission's description, the status "mission active", the read-outs.
    EXPECT_EQ(StatusShown(), (std::vector<bool>{false, true, false}));
    auto* card = free.missionUiController.Get();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->ActiveMission(), nullptr);
    EXPECT_EQ(card->ActiveMission()->name(), "Description00");
    // Starts at 1, since description 0 belongs to the accepted mission; the others must stay
    // hidden.
    for (std::size_t i = 1; i < card->missionObjectsList.size(); ++i)
        EXPECT_FALSE(card->missionObjectsList[i].Get()->activeSelf()) << i;
    auto* record = free.recordDistanceController.Get();
    auto* mission = free.missionDistanceController.Get();
    auto* next = free.nextAerodromeDistanceController.Get();
    EXPECT_EQ(Text(record->currentDistanceText), "--");
    EXPECT_EQ(Text(record->recordDistanceText), "0.5 km");
    // Distances are shown in kilometres of 1100 units, measured from the controller's start
    // position and not from the world's origin. A gate 2200 units ahead reads as 2 km.
    const float gate = (free.missionObjects[0].Get()->position().x - free.startXPosition) / 1100.0f;
    EXPECT_EQ(Text(mission->distanceToObjectText), ToDistanceString(gate, 2));
    const float firstAirdrome = next->AerodromeDistances().at(0);
    EXPECT_EQ(Text(next->nextAerodromeTexts[0]), ToDistanceString(firstAirdrome, 1));
    ASSERT_NE(free.Arrow(), nullptr) << "the arrow to the gate";
    // As a child of the airplane the arrow travels with it, while the pointer's body is the gate
    // it aims at.
    EXPECT_EQ(free.Arrow()->transform().parent(), &engine::GameObject::Find("Airplane")->transform());
    auto* pointer = free.Arrow()->GetComponent<Game::Display::AirplanePointerController>();
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->Body(), free.missionObjects[0].Get()) << "aimed at the gate";
    EXPECT_TRUE(pointer->pointerSprite.Get()->gameObject().activeSelf()) << "started";

    Settle();
    ASSERT_TRUE(pilot->TakeOffRun());
    const float gateX = free.missionObjects[0].Get()->position().x;
    // Flies 100 units past the gate, so that the whole airplane has gone through before the status
    // is read.
    ASSERT_TRUE(pilot->FlyUntil([this] { pilot->HoldHeight(40.0f); },
                                [&] { return pilot->Position().x > gateX + 100.0f; }, 120.0f));
    EXPECT_EQ(Info().MissionStatus(), MissionStatusTypes::Completed) << "flown through the gate";
    EXPECT_EQ(StatusShown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(free.missionCompleteSound.Get()->playCount(), 1);
    // The status changes during the pass; the arrow is looked up a few frames later, when its
    // removal has taken effect.
    Wait(0.1f);
    EXPECT_EQ(free.Arrow(), nullptr) << "the arrow went with the mission";

    // The read-outs follow the distance of the last update, at most 1 s old.
    ASSERT_TRUE(pilot->FlyUntil([this] { pilot->HoldHeight(40.0f); }, [&] { return record->CurrentDistance() > 3.0f; },
                                120.0f));
    // The exact distance at this moment; the read-out is refreshed once a second and may lag
    // behind it.
    const float now = Game::Scenario::DistanceController::Instance()->GetDistance();
    EXPECT_LE(record->CurrentDistance(), now);
    // In one second the airplane covers speed / 1100 km, which is the largest lag allowed: 0.1 km
    // at 110 units a second. The last term leaves room for rounding.
    EXPECT_GT(record->CurrentDistance(), now - 1.0f * pilot->Speed() / 1100.0f - 1e-3f);
    // The stored record was 0.5 km and more than 3 km are flown, so the shown record now rises
    // with the distance.
    EXPECT_FLOAT_EQ(record->RecordDistance(), record->CurrentDistance()) << "the record follows once beaten";
    EXPECT_EQ(Text(record->recordDistanceText), Text(record->currentDistanceText));
    EXPECT_EQ(Text(next->nextAerodromeTexts[0]), ToDistanceString(firstAirdrome - record->CurrentDistance(), 1));
    // Behind the gate the distance grows again: with the gate at 1 km and 3 km flown it is 2 km.
    EXPECT_FLOAT_EQ(mission->DistanceToObject(), record->CurrentDistance() - gate);

    // The read-outs are compared after the loss, when the distance they hold is the one to be
    // stored.
    SinkAndEnd();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].type, Game::Modes::GameEndType::Free);
    EXPECT_FALSE(ends[0].success);
    float current = 0.0f, shownRecord = 0.0f;
    FreeModeController::GetDistanceInfo(current, shownRecord);
    EXPECT_FLOAT_EQ(current, record->CurrentDistance());
    // The end panel gets its figures through this source, so they must agree with the controller's
    // own.
    const auto panelShows = Game::Display::EndPanelSources::FreeDistances();
    ASSERT_TRUE(panelShows) << "the free controller is the end panel's source";
    EXPECT_FLOAT_EQ(panelShows->first, current);
    EXPECT_FLOAT_EQ(panelShows->second, shownRecord);
    // The end of the flight only hands over the saving action. The fixture has switched the end
    // panel off, so nothing has run it yet and the old record must still be there.
    EXPECT_FLOAT_EQ(Info().Record(), 0.5f) << "stored by the end panel's action";
    // Slot 2 holds the saver. It stores the distance from the read-out, not the exact one, so the
    // total below grows by the same value.
    ends[0].Run(2);
    EXPECT_FLOAT_EQ(Info().Record(), current);
    EXPECT_NEAR(Progress().statistics.TotalDistance(), total + current, 1e-3f);
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
}

TEST_F(FreeFlightTest, AFlightBelowTheRecordStoresNoRecordButCountsItsDistance) {
    Info().SetRecord(500.0f);
    const float total = Progress().statistics.TotalDistance();
    Fly(GameMode::Free);
    // No mission was stored for this flight, so there is no arrow and the mission's distance
    // read-out is hidden as well.
    EXPECT_EQ(StatusShown(), (std::vector<bool>{true, false, false})) << "no mission";
    EXPECT_EQ(Controller().Arrow(), nullptr);
    EXPECT_FALSE(Controller().missionDistanceController.Get()->gameObject().activeSelf());
    Settle();
    ASSERT_TRUE(pilot->TakeOffRun());
    // Waits for the read-out and not for the airplane's position, because the read-out's value is
    // what gets saved. Past 0.5 km it is large enough to show in the total.
    ASSERT_TRUE(pilot->FlyUntil([this] { pilot->HoldHeight(30.0f); },
                                [] { return Controller().recordDistanceController.Get()->CurrentDistance() > 0.5f; },
                                60.0f));
    SinkAndEnd();
    const float current = Controller().recordDistanceController.Get()->CurrentDistance();
    ends.at(0).Run(2);
    // The record keeps the larger value, 500 km, while the statistics take in the short flight
    // too.
    EXPECT_FLOAT_EQ(Info().Record(), 500.0f);
    EXPECT_NEAR(Progress().statistics.TotalDistance(), total + current, 1e-3f);
}

// Completion is reported directly to the controller here, with no flight through a gate, first
// with the id of a target that is not the accepted one.
TEST_F(FreeFlightTest, AnotherMissionsCompletionChangesNothing) {
    Info().SetMissionIndex(3);
    Info().SetMissionStatus(MissionStatusTypes::Active);
    Fly(GameMode::Free);
    auto* other =
        Controller().missionObjects[0].Get()->gameObject().GetComponent<Game::Modes::Free::MissionTriggerObject>();
    ASSERT_NE(other, nullptr);
    Controller().OnMissionComplete(other->MissionId());
    EXPECT_EQ(Info().MissionStatus(), MissionStatusTypes::Active);
    EXPECT_EQ(StatusShown(), (std::vector<bool>{false, true, false}));
    // A sound would show that the foreign id was taken for a completion even if the status had
    // stayed.
    EXPECT_EQ(Controller().missionCompleteSound.Get()->playCount(), 0);
    // The accepted mission's own id does complete it, which shows that the first call was turned
    // down for its id.
    Controller().OnMissionComplete(3);
    EXPECT_EQ(Info().MissionStatus(), MissionStatusTypes::Completed);
    EXPECT_EQ(StatusShown(), (std::vector<bool>{false, false, true}));
}

// Index 2 is the third target, completed by destroying it instead of flying through it.
TEST_F(FreeFlightTest, AKillMissionCompletesWhenItsTargetIsDestroyed) {
    Info().SetMissionIndex(2);
    Info().SetMissionStatus(MissionStatusTypes::Active);
    Fly(GameMode::Free);
    auto& target = Controller().missionObjects[2].Get()->gameObject();
    auto* kill = target.GetComponent<Game::Modes::Free::MissionKillObject>();
    ASSERT_NE(kill, nullptr) << "the third mission is a radar";
    auto* armor = kill->armorController.Get();
    ASSERT_NE(armor, nullptr);
    EXPECT_EQ(Controller().Arrow()->GetComponent<Game::Display::AirplanePointerController>()->Body(),
              &target.transform());
    // Leaves exactly one point: with 100 this takes 99. It tests the boundary, since a mission
    // that reacted to damage would complete here.
    armor->DecreaseHp(armor->Hp() - 1);
    // The same second is waited after both hits, so that a delayed completion would be noticed in
    // the first case and has time to happen in the second.
    Wait(1.0f);
    EXPECT_EQ(Info().MissionStatus(), MissionStatusTypes::Active) << "damaged is not destroyed";
    armor->DecreaseHp(1);
    Wait(1.0f);
    ASSERT_TRUE(armor->IsDestroyed());
    EXPECT_EQ(Info().MissionStatus(), MissionStatusTypes::Completed);
    EXPECT_EQ(StatusShown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Controller().Arrow(), nullptr);
}

// The controller is created by hand without the game scene, so its target list is empty and even
// index 0 lies outside it. The first invalid index equals the number of targets.
TEST_F(FreeFlightTest, AStoredMissionOutsideTheTargetsIsAnErrorAtStart) {
    Info().SetMissionIndex(0);
    Info().SetMissionStatus(MissionStatusTypes::Active);
    auto* controller = Make("Free")->AddComponent<FreeModeController>();
    try {
        controller->Initialize();
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        // Looks for the part of the message that names the mission and the number of targets; the
        // wording around it may change.
        EXPECT_NE(std::string(error.what()).find("mission 0 is outside its 0 mission targets"), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace modes_test
