#pragma once
// The start-up component of the asset catalogue: starts the catalogue's initialisation when it starts and does
// not wait for it (loads asked for meanwhile complete after it).
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"
#include "foundation/common/SpriteAssets.h"

namespace Common {

class AssetCatalogueInitializer : public engine::Behaviour {
public:
    WL_FIELDS(AssetCatalogueInitializer)

protected:
    void Start() override { SpriteAssets::InitializeAsync(); }
};

}  // namespace Common
