// The propeller animations: the throttle starts and stops them, a start needs fuel and skips locked propellers,
// animator i belongs to propeller i of the registry, and every walk stops at the shorter of the two lists.
#include <gtest/gtest.h>

#include <filesystem>

#include "aircraft/components/FuelTankComponent.h"
#include "aircraft/components/PropellerComponent.h"
#include "aircraft/components/PropellerUpgrade.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "tests/aircraft/components/PartFixture.h"

namespace aircraft_test {
namespace {

using namespace Game::Airplane::Components;
using Game::Airplane::Upgrades::PropellerUpgrade;
using States = PropellerUpgrade::States;

// Loads whole airplanes from the fixture assets, so animators and propellers are paired as the
// asset lists them, and compares the animator states with the status list of the upgrade.
class PropellerUpgradeTest : public PartFixture {
public:
    void SetUp() override {
        PartFixture::SetUp();
        // Load finds its airplanes under this root, so it has to be set before the first Load.
        engine::AssetFolder::SetRoot((std::filesystem::path(WINGLINE_SOURCE_DIR) / "tests/aircraft/fixtures").string());
    }
    PropellerUpgrade* Load(const std::string& airplane) {
        auto* root = engine::Instantiate(engine::Resources::LoadOrThrow("Airplanes/" + airplane));
        upgrade = root->GetComponentInChildren<PropellerUpgrade>();
        // The hub hands out this holder, so it is set before the Step in which the parts may ask
        // for it.
        hub.propellerUpgrade = engine::Ref<PropellerUpgrade>(upgrade);
        Step();
        // The wiring sorts the registry by tag.
        PropellerComponent::Instances().Sort([](const PropellerComponent& a, const PropellerComponent& b) {
            return a.ComponentTag() < b.ComponentTag();
        });
        return upgrade;
    }
    // Steps once so that the animators take up the last request before their states are read. Load
    // has to come first, as upgrade is null until then.
    std::vector<std::string> Spinning() {
        Step();
        std::vector<std::string> states;
        for (const auto& animator : upgrade->animators) states.push_back(animator->currentStateName(0));
        return states;
    }
    PropellerUpgrade* upgrade = nullptr;
};

TEST_F(PropellerUpgradeTest, TheThrottleStartsAndStopsThePropellersThatCanTurn) {
    Load("Good");
    EXPECT_EQ(upgrade->LastStatus(), (std::vector<States>{States::Stop, States::Stop}));
    // The two values enclose the switching point: 0.02 is enough to start the propellers, while
    // 0.01 already stops them.
    PartSources::ThrottleChanged()(0.02f);
    EXPECT_EQ(Spinning(), (std::vector<std::string>{"Spinning", "Spinning"}));
    PartSources::ThrottleChanged()(0.01f);
    EXPECT_EQ(Spinning(), (std::vector<std::string>{"Stopped", "Stopped"}));

    PropellerComponent::Instances().At(0)->SetThrustForceLocked(true);  // Propeller0 stops for good
    // Full throttle would start both, but the locked propeller at index 0 is skipped, so only the
    // second animator spins.
    PartSources::ThrottleChanged()(1.0f);
    EXPECT_EQ(Spinning(), (std::vector<std::string>{"Stopped", "Spinning"}));
    upgrade->SetStopAnimatorState();
    EXPECT_EQ(Spinning(), (std::vector<std::string>{"Stopped", "Stopped"}));
}

TEST_F(PropellerUpgradeTest, WithoutFuelTheThrottleStartsNothing) {
    Load("Good");
    // A tank factor of 0 means no fuel for a start, so even full throttle leaves the animators and
    // the recorded status at stop.
    FuelTankComponent::SetTractiveEffortValue(0);
    PartSources::ThrottleChanged()(1.0f);
    EXPECT_EQ(Spinning(), (std::vector<std::string>{"Stopped", "Stopped"}));
    EXPECT_EQ(upgrade->LastStatus(), (std::vector<States>{States::Stop, States::Stop}));
}

TEST_F(PropellerUpgradeTest, WalksStopAtTheShorterOfAnimatorsAndPropellers) {
    Load("AnimatorMissing");  // two propellers, one animator
    PartSources::ThrottleChanged()(1.0f);
    EXPECT_EQ(Spinning(), std::vector<std::string>{"Spinning"});
    // Index 1 is a propeller without an animator and -1 lies outside both lists. The states are
    // read only after the third call, so these two are checked just for doing no harm.
    upgrade->SetStopAnimatorState(1);
    upgrade->SetStopAnimatorState(-1);
    upgrade->SetStopAnimatorState();
    EXPECT_EQ(Spinning(), std::vector<std::string>{"Stopped"});

    // More animators than propellers: the surplus is never touched.
    upgrade->animators.push_back(upgrade->animators.front());
    // Index 1 goes first because removing index 0 would move the other propeller down and leave
    // At(1) out of range. Afterwards there are two animators and no propeller.
    PropellerComponent::Instances().Remove(PropellerComponent::Instances().At(1));
    PropellerComponent::Instances().Remove(PropellerComponent::Instances().At(0));
    PartSources::ThrottleChanged()(1.0f);
    // The status list still has its one entry although a second animator was added, and it stays
    // at Stop as there is no propeller to start.
    EXPECT_EQ(upgrade->LastStatus(), std::vector<States>{States::Stop});
}

}  // namespace
}  // namespace aircraft_test
