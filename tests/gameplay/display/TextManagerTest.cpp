/*
 * Tests the managers that pop up short texts at a fixed set of positions around a base point. A
 * key is looked up in the manager's dictionary, a position is taken, and the matching templates
 * are created as children of the manager, which is where the tests look for them. Positions and
 * pop-ups run on separate times, so a position can be reused while its old text is still on
 * screen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/display/TextManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using Game::Display::BtnPressTextManager;
using Game::Display::DamageTextManager;
using Game::Display::TextManager;

class TextManagerTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        // The pop-up templates are loaded from the project's real assets, so the asset root has to
        // be set before a manager shows a text.
        engine::AssetFolder::SetRoot((std::filesystem::path(WINGLINE_SOURCE_DIR) / "assets").string());
    }
    void TearDown() override {
        // The runtime goes first, so that its objects are gone before the cached resources and the
        // asset root they were made with.
        runtime.reset();
        engine::Resources::ClearCache();
        engine::AssetFolder::ResetRoot();
        EngineFixture::TearDown();
    }
    template <typename T>
    T* Manager(std::vector<std::string> keys = {"FlapsOn", "GearOff"}) {
        engine::GameObject* object = Make("Texts");
        object->UseTransform<engine::RectTransform>();
        auto* manager = object->AddComponent<T>();
        manager->basePosition = {10.0f, 250.0f, 3.0f};
        manager->dispersionPositions = {532.0f, 50.0f, 0.0f};
        for (const auto& key : keys) manager->dictionary.push_back({key, engine::TemplateRef("UI/PopUpTexts/" + key)});
        return manager;
    }
    /// The live pop-ups (name and anchored position), in creation order.
    static std::vector<std::pair<std::string, glm::vec2>> PopUps(const TextManager& manager) {
        std::vector<std::pair<std::string, glm::vec2>> popUps;
        for (std::size_t i = 0; i < manager.gameObject().childCount(); ++i) {
            const engine::GameObject* child = manager.gameObject().child(i);
            // A child already marked for destruction can still be in the list, so it is left out.
            if (child->IsDestroyRequested()) continue;
            EXPECT_TRUE(child->activeSelf());
            popUps.emplace_back(child->name(), engine::RectTransform::Of(*child)->anchoredPosition());
        }
        return popUps;
    }
};

TEST_F(TextManagerTest, ThePositionsOfEachManagerAroundTheBase) {
    auto* buttons = Manager<BtnPressTextManager>();
    Step();
    // The offsets are multiples of the dispersion (532, 50): none, one up, one down, then two to
    // the right and two to the left, as in 10 + 2 x 532 = 1074.
    const std::vector<glm::vec3> buttonPositions{
        {10, 250, 3}, {10, 300, 3}, {10, 200, 3}, {1074, 250, 3}, {-1054, 250, 3}};
    EXPECT_EQ(buttons->TextPositions(), buttonPositions);
    EXPECT_EQ(buttons->FreePositions(), std::vector<bool>(5, true));

    auto* damage = Manager<DamageTextManager>();
    Step();
    // The side columns lie one dispersion away here, 10 - 532 = -522 and 10 + 532 = 542, and reach
    // down to two steps below the base, 250 - 100 = 150.
    const std::vector<glm::vec3> damagePositions{{10, 250, 3},   {10, 300, 3},   {10, 200, 3},
                                                 {-522, 250, 3}, {542, 250, 3},  {-522, 150, 3},
                                                 {542, 200, 3},  {-522, 200, 3}, {542, 150, 3}};
    EXPECT_EQ(damage->TextPositions(), damagePositions);
}

TEST_F(TextManagerTest, APositionCountOfZeroOrAboveTheManagersPositionsIsAnErrorAtStart) {
    EXPECT_EQ(Manager<BtnPressTextManager>()->posCount, 5) << "the button manager's own default";
    EXPECT_EQ(Manager<DamageTextManager>()->posCount, 9);
    Step();

    struct Case {
        bool buttons;
        std::uint16_t count;
    };
    // The counts 6 and 10 are one above the five and nine positions the managers have.
    for (const Case c : {Case{true, 0}, Case{true, 6}, Case{false, 0}, Case{false, 10}}) {
        TextManager* manager = c.buttons ? static_cast<TextManager*>(Manager<BtnPressTextManager>())
                                         : static_cast<TextManager*>(Manager<DamageTextManager>());
        manager->posCount = c.count;
        EXPECT_THROW(Step(), std::invalid_argument) << c.buttons << " " << c.count;
        // After the failed start a request for a text must show nothing and must not throw.
        manager->AddText("FlapsOn");
        EXPECT_TRUE(PopUps(*manager).empty());
        // The rejected manager is removed so that it takes no part in the next case's step.
        runtime->Destroy(&manager->gameObject());
    }
}

TEST_F(TextManagerTest, PopUpsTakeTheFirstFreePositionAndWithAllTakenGoToPositionZero) {
    auto* buttons = Manager<BtnPressTextManager>();
    Step();
    // Six texts for five positions: the sixth, a "GearOff", lands on position 0 on top of the
    // first one.
    for (int i = 0; i < 6; ++i) buttons->AddText(i % 2 == 0 ? "FlapsOn" : "GearOff");
    const std::vector<std::pair<std::string, glm::vec2>> expected{{"FlapsOn", {10, 250}},    {"GearOff", {10, 300}},
                                                                  {"FlapsOn", {10, 200}},    {"GearOff", {1074, 250}},
                                                                  {"FlapsOn", {-1054, 250}}, {"GearOff", {10, 250}}};
    EXPECT_EQ(PopUps(*buttons), expected);
    EXPECT_EQ(buttons->FreePositions(), std::vector<bool>(5, false));
}

TEST_F(TextManagerTest, EveryEntryOfAKeyIsShownAtOnePositionAndAKeyWithoutEntriesStillTakesOne) {
    auto* damage = Manager<DamageTextManager>({"GunDamaged", "GunDestroyed", "GunDamaged"});
    Step();
    damage->AddText("GunDamaged");
    damage->AddText("gundamaged");  // keys compare exactly
    damage->AddText("GunDestroyed");
    // The unknown key shows nothing yet uses up position 1 at (10, 300), so "GunDestroyed" lands
    // on position 2 at (10, 200).
    const std::vector<std::pair<std::string, glm::vec2>> expected{
        {"GunDamaged", {10, 250}}, {"GunDamaged", {10, 250}}, {"GunDestroyed", {10, 200}}};
    EXPECT_EQ(PopUps(*damage), expected);
}

TEST_F(TextManagerTest, APositionIsFreeAgainAfter2Point2SecondsAndAPopUpGoesAfter3Point3OfGameTime) {
    auto* buttons = Manager<BtnPressTextManager>();
    Step();
    buttons->AddText("FlapsOn");
    Advance(2.1f);
    EXPECT_FALSE(buttons->FreePositions()[0]);
    Advance(0.2f);
    EXPECT_TRUE(buttons->FreePositions()[0]);
    // That makes 3.1 s in total, just short of the pop-up's end at 3.3 s.
    Advance(0.8f);
    EXPECT_EQ(PopUps(*buttons).size(), 1u);

    // Paused, the pop-up stays.
    engine::Time::set_timeScale(0.0f);
    Advance(5.0f);
    EXPECT_EQ(PopUps(*buttons).size(), 1u);
    engine::Time::set_timeScale(1.0f);
    // The paused 5 s do not count: 3.1 + 0.3 = 3.4 s of game time, which is past the end.
    Advance(0.3f);
    EXPECT_TRUE(PopUps(*buttons).empty());
    // PopUps skips children that are merely marked, so the child count proves that the object is
    // really gone.
    EXPECT_EQ(buttons->gameObject().childCount(), 0u);
}

}  // namespace
