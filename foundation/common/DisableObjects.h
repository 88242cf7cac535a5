#pragma once
// Switches the listed objects off each time it is enabled (a panel that opens hides what it replaces).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace Common {

class DisableObjects : public engine::Behaviour {
public:
    /// Missing (destroyed or empty) entries are skipped.
    std::vector<engine::Ref<engine::GameObject>> Objects;

    WL_FIELDS(DisableObjects)

protected:
    void OnEnable() override;
};

}  // namespace Common
