#pragma once
// The two halves of the leaderboard view: the player's own entry and the leaders' rows. Each listens to its
// result event of the LeaderBoardManager only while active, so results that arrive after the view closed are not
// shown. Both are records of the view's component, which binds itself as their owner before activating them: a
// result reaches a record only while that owner exists.
#include <cstdint>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "menu/modes/free/RecordUiData.h"
#include "services/game_service/LeaderBoardManager.h"

namespace Menu::UI::Modes::Free::LeaderBoard {

class IRecordController {
public:
    virtual ~IRecordController() = default;
    virtual void SetActive(bool value) = 0;
};

class SelfRecordController final : public IRecordController {
public:
    engine::Ref<engine::GameObject> container;
    SelfUiData uiData;

    WL_FIELDS(SelfRecordController)

public:
    SelfRecordController() = default;
    SelfRecordController(const SelfRecordController& other) : container(other.container), uiData(other.uiData) {}
    SelfRecordController& operator=(const SelfRecordController& other);
    ~SelfRecordController() override;

    void Bind(engine::Ref<engine::Component> owner) { owner_ = owner; }
    /// Listens (or stops listening) to the own-score results and shows (or hides) `container`.
    void SetActive(bool value) override;
    void OnResult(const ::Services::GameService::SelfRecordResultArgs<float>& result);

private:
    void Unsubscribe();
    engine::Ref<engine::Component> owner_;
    engine::Ref<::Services::GameService::LeaderBoardManager> manager_;
    engine::Signal<>::Id subscription_ = 0;
};

class LeadersRecordsController final : public IRecordController {
public:
    /// The rows, top first.
    std::vector<LeaderUiData> leaderUiData;
    /// [0] shown on success, [1] on failure; none while the answer is awaited.
    std::vector<engine::Ref<engine::GameObject>> loadResultObjects;

    WL_FIELDS(LeadersRecordsController)

public:
    LeadersRecordsController() = default;
    LeadersRecordsController(const LeadersRecordsController& other)
        : leaderUiData(other.leaderUiData), loadResultObjects(other.loadResultObjects) {}
    LeadersRecordsController& operator=(const LeadersRecordsController& other);
    ~LeadersRecordsController() override;

    void Bind(engine::Ref<engine::Component> owner) { owner_ = owner; }
    /// True listens to the leaders' results; false hides every result marker and stops listening.
    void SetActive(bool value) override;
    /// Row i shows entry i while entries remain; the other rows are hidden.
    void OnResult(const ::Services::GameService::LeaderRecordResultArgs<float>& result);

private:
    void Unsubscribe();
    bool _shouldBeEnabled = false;
    engine::Ref<engine::Component> owner_;
    engine::Ref<::Services::GameService::LeaderBoardManager> manager_;
    engine::Signal<>::Id subscription_ = 0;
};

}  // namespace Menu::UI::Modes::Free::LeaderBoard
