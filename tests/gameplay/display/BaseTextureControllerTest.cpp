#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/display/BaseTextureController.h"
#include "tests/support/EngineFixture.h"

namespace {

using Game::Display::BaseTextureController;

class BaseTextureControllerTest : public testing_support::EngineFixture {
public:
    /// Cutoffs 0.75, 0.4 and 0.1 over four sets, the last the wreck; the first shown.
    BaseTextureController* Textures() {
        auto* textures = Make("Textures")->AddComponent<BaseTextureController>();
        for (const char* name : {"Clean", "Worn", "Damaged", "Wreck"}) {
            engine::GameObject* set = Make(name, &textures->gameObject());
            set->SetActive(std::string(name) == "Clean");
            textures->textures.emplace_back(set);
        }
        textures->cutoffs = {0.75f, 0.4f, 0.1f};
        return textures;
    }
};

TEST_F(BaseTextureControllerTest, TheFirstCutoffReachedPicksTheSetAndTheLastOneLocks) {
    struct Case {
        float fraction;
        int shown;
        bool locked;
    };
    // Each row continues from the one above: falling armor, a repair part way, then the last cutoff.
    const std::vector<Case> cases{{1.0f, 0, false}, {0.75f, 0, false}, {0.5f, 1, false},
                                  {0.8f, 0, false}, {0.4f, 1, false},  {0.39f, 2, true}};
    BaseTextureController* textures = Textures();
    for (const Case& c : cases) {
        textures->EnableTexture(c.fraction);
        EXPECT_EQ(textures->ShownTexture(), c.shown) << c.fraction;
        EXPECT_EQ(textures->IsLocked(), c.locked) << c.fraction;
    }
}

TEST_F(BaseTextureControllerTest, AFractionBelowEveryCutoffChangesNothing) {
    BaseTextureController* textures = Textures();
    textures->EnableTexture(0.5f);
    textures->EnableTexture(0.01f);
    EXPECT_EQ(textures->ShownTexture(), 1);
    EXPECT_FALSE(textures->IsLocked());
}

TEST_F(BaseTextureControllerTest, TheWreckLocksUntilARepairShowsTheFirstSetAgain) {
    BaseTextureController* textures = Textures();
    textures->EnableTexture(0.5f);
    textures->EnableDestroyTexture();
    EXPECT_EQ(textures->ShownTexture(), 3);
    EXPECT_TRUE(textures->IsLocked());

    EXPECT_TRUE(textures->ResetState());
    EXPECT_EQ(textures->ShownTexture(), 0);
    EXPECT_FALSE(textures->IsLocked());

    // Locked by the last cutoff, a crash no longer shows the wreck.
    textures->EnableTexture(0.2f);
    textures->EnableTexture(0.1f);
    textures->EnableDestroyTexture();
    EXPECT_EQ(textures->ShownTexture(), 2);
}

}  // namespace
