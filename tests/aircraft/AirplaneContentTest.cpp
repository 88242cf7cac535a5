// What the airplane templates must hold for the parts to work together, checked over every template in assets/
// and shown, one rule at a time, on the fixture templates of tests/aircraft/fixtures:
// - engines are created in tag order (the fire loop finds a burning engine by its creation position in the
//   registry that the wiring sorts by tag, so the two orders must agree);
// - one propeller animator per propeller, in the order of the propeller registry (sorted by tag), each on its
//   propeller's object or below it;
// - at most 64 stages per part (the pending set holds indexes 0 to 63);
// - no suspension device (its start is an error, so such an airplane would never load).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "aircraft/components/BaseComponent.h"
#include "aircraft/components/EngineComponent.h"
#include "aircraft/components/PropellerComponent.h"
#include "aircraft/components/PropellerUpgrade.h"
#include "aircraft/components/SuspensionDeviceComponent.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "foundation/settings/GameEnums.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace Game::Airplane::Components;
using Game::Airplane::Upgrades::PropellerUpgrade;

bool IsAtOrBelow(const engine::GameObject* object, const engine::GameObject* ancestor) {
    for (; object; object = object->transform().parent() ? &object->transform().parent()->gameObject() : nullptr)
        if (object == ancestor) return true;
    return false;
}

/// The rules the template breaks, one text each; empty when it keeps them all.
std::vector<std::string> Problems(const engine::GameObject& root) {
    std::vector<std::string> problems;
    const auto engines = root.GetComponentsInChildren<EngineComponent>(true);
    for (std::size_t i = 1; i < engines.size(); ++i) {
        if (engines[i]->ComponentTag() <= engines[i - 1]->ComponentTag())
            problems.push_back("engines not in tag order: " + Settings::EnumName(engines[i]->ComponentTag()) +
                               " after " + Settings::EnumName(engines[i - 1]->ComponentTag()));
    }

    auto propellers = root.GetComponentsInChildren<PropellerComponent>(true);
    std::stable_sort(propellers.begin(), propellers.end(),
                     [](const auto* a, const auto* b) { return a->ComponentTag() < b->ComponentTag(); });
    const auto upgrades = root.GetComponentsInChildren<PropellerUpgrade>(true);
    if (!propellers.empty() && upgrades.size() != 1)
        problems.push_back(std::to_string(upgrades.size()) + " propeller upgrades for " +
                           std::to_string(propellers.size()) + " propellers");
    for (const auto* upgrade : upgrades) {
        if (upgrade->animators.size() != propellers.size()) {
            problems.push_back(std::to_string(upgrade->animators.size()) + " propeller animators for " +
                               std::to_string(propellers.size()) + " propellers");
            continue;
        }
        for (std::size_t i = 0; i < propellers.size(); ++i) {
            const auto* animator = upgrade->animators[i].Get();
            if (!animator || !IsAtOrBelow(&animator->gameObject(), &propellers[i]->gameObject()))
                problems.push_back("propeller animator " + std::to_string(i) + " is not " +
                                   Settings::EnumName(propellers[i]->ComponentTag()) + "'s");
        }
    }

    for (const auto* part : root.GetComponentsInChildren<BaseComponent>(true)) {
        if (part->Infos().size() > 64)
            problems.push_back(part->Path() + ": " + std::to_string(part->Infos().size()) + " stages");
    }
    if (root.GetComponentInChildren<SuspensionDeviceComponent>(true))
        problems.push_back("carries a suspension device");
    return problems;
}

class AirplaneContentTest : public testing_support::EngineFixture {
public:
    static std::vector<std::string> ProblemsOf(const std::string& path) {
        const auto loaded = engine::Resources::LoadOrThrow(path);
        return Problems(loaded->root());
    }
};

TEST_F(AirplaneContentTest, EachFixtureBreaksOnlyItsOwnRule) {
    engine::AssetFolder::SetRoot((fs::path(WINGLINE_SOURCE_DIR) / "tests/aircraft/fixtures").string());
    struct Case {
        const char* path;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"Airplanes/Good", {}},
        {"Airplanes/EnginesOutOfOrder", {"engines not in tag order: Engine0 after Engine1"}},
        {"Airplanes/AnimatorMissing", {"1 propeller animators for 2 propellers"}},
        {"Airplanes/AnimatorsOutOfOrder",
         {"propeller animator 0 is not Propeller0's", "propeller animator 1 is not Propeller1's"}},
        {"Airplanes/TooManyStages", {"/TooManyStages/Wing:Game::Airplane::Components::WingComponent: 65 stages"}},
        {"Airplanes/Suspension", {"carries a suspension device"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ProblemsOf(c.path), c.problems);
    }
}

TEST_F(AirplaneContentTest, EveryTemplateInTheAssetsKeepsTheRules) {
    const fs::path assets = fs::path(WINGLINE_SOURCE_DIR) / "assets";
    engine::AssetFolder::SetRoot(assets.string());
    std::size_t checked = 0;
    // The airplane templates and their parts; other templates (UI, damage models) name components of the modules
    // above this one and carry no parts.
    for (const auto& entry : fs::recursive_directory_iterator(assets / "resources" / "Airplanes")) {
        if (entry.path().extension() != ".json") continue;
        const std::string path =
            fs::relative(entry.path(), assets / "resources").replace_extension().generic_string();
        SCOPED_TRACE(path);
        EXPECT_EQ(ProblemsOf(path), std::vector<std::string>{});
        ++checked;
    }
    EXPECT_GT(checked, 0u);
}

}  // namespace
