#pragma once
// A template resolved at run time, with its name and the place for its instances (filled by the game scene's
// runtime-resource controller).
#include <string>

#include "engine/scene/Template.h"
#include "foundation/common/LoadTransform.h"

namespace Common {

struct RuntimeResource {
    engine::TemplatePtr Resource;
    std::string ObjectName;
    LoadTransform TransformInfo;

    /// Stores the resolved template.
    void SetUp(engine::TemplatePtr resource) { Resource = std::move(resource); }
};

}  // namespace Common
