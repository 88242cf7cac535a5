/*
 * Ties two record views to the component's life cycle: they are bound on Awake, subscribed on
 * enable and unsubscribed on disable, with one request to the manager per enable.
 */
#include "menu/modes/free/DistanceLeaderBoardController.h"

#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"

namespace Menu::UI::Modes::Free::LeaderBoard {

using ::Services::GameService::LeaderBoardManager;

void DistanceLeaderBoardController::Awake() {
    // Binding has to precede the first enable, because each half copies its owner into the result
    // handler when it subscribes.
    selfController.Bind(engine::Ref<engine::Component>(this));
    leadersController.Bind(engine::Ref<engine::Component>(this));
}

void DistanceLeaderBoardController::OnEnable() {
    // Subscribing comes before the request below, so an answer delivered during that call still
    // reaches both halves.
    for (auto* controller : RecordControllers()) controller->SetActive(true);
    auto* manager = LeaderBoardManager::Instance();
    if (!manager) {
        engine::Log::Error("DistanceLeaderBoardController " + gameObject().Path() +
                           ": no LeaderBoardManager, the leaderboard stays empty");
        return;
    }
    manager->UpdateLeaderBoardWithId(leaderBoardId);
}

void DistanceLeaderBoardController::OnDisable() {
    for (auto* controller : RecordControllers()) controller->SetActive(false);
}

}  // namespace Menu::UI::Modes::Free::LeaderBoard

WL_DEFINE_FIELDS(Menu::UI::Modes::Free::LeaderBoard::DistanceLeaderBoardController, engine::Behaviour,
                 leaderBoardId, selfController, leadersController)
