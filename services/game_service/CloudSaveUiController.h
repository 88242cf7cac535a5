#pragma once
// Receives the answers of cloud loads from the settings manager, parses them and routes them to the start-up
// panel (the start-up load) or the player-opened panel. Every parsed copy becomes the last cloud copy read.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "foundation/core/InitializableController.h"
#include "foundation/settings/CloudLoadArgs.h"
#include "services/game_service/AutoSaveUiController.h"
#include "services/game_service/ManualSaveUiController.h"

namespace Services::GameService {

class CloudSaveUiController : public engine::Behaviour, public Core::InitializableController {
public:
    engine::Ref<AutoSaveUiController> autoSaveUiController;
    engine::Ref<ManualSaveUiController> manualSaveUiController;
    WL_FIELDS(CloudSaveUiController)

    /// Never used: the controller only sits in unsorted start-up lists.
    std::int16_t SortId() const override;
    void Initialize() override;
    void OnCloudLoadResponse(const Settings::CloudLoadResponseArgs& args);
    /// (valid, copy); errors are logged, never thrown.
    static std::pair<bool, std::shared_ptr<const Settings::CloudSettings>> SafeParseData(
        const std::vector<std::uint8_t>& data);
    BaseSaveUiController* GetEndPointController(bool isAuto) const;

protected:
    /// A menu loaded again later in the run (its persistent list does not run twice) subscribes here.
    void Start() override;
    void OnDestroy() override;

private:
    std::uint64_t connection_ = 0;
};

}  // namespace Services::GameService
