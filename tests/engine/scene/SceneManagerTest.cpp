/*
 * Checks the scene list and the two ways of changing scenes. LoadSceneNow switches within the call
 * and reports success, whereas LoadScene just records a request that the next Step carries out.
 * The Probe components log their callbacks to Events(), which the tests clear before the
 * interesting step so that the order of teardown and start-up can be compared exactly.
 */
#include "engine/scene/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/scene/SceneFixture.h"

namespace scene_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SceneManagerTest : public SceneFixture {};

TEST_F(SceneManagerTest, ScenesAreListedByIndex) {
    EXPECT_THAT(engine::SceneManager::SceneNames(), ElementsAre("Menu", "Game", "Airdefence"));
    EXPECT_EQ(engine::SceneManager::IndexOf("Game"), 1);
    EXPECT_EQ(engine::SceneManager::IndexOf("Hangar"), -1);
    // Three scenes have the indices 0 to 2, so 3 is the first invalid one. It must be refused at
    // once and leave no request pending.
    engine::SceneManager::LoadScene(3);
    EXPECT_FALSE(engine::SceneManager::IsLoadPending());
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "Scene index 3 is not in the scene list (3 scenes)"));
}

TEST_F(SceneManagerTest, ASceneChangeAtTheFrameEndKeepsPersistentObjectsAndEndsTheOthersFirst) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(0));
    EXPECT_EQ(runtime->ActiveScene().name(), "Menu");
    EXPECT_EQ(runtime->ActiveScene().buildIndex(), 0);
    auto* menu = engine::GameObject::Find("/Menu")->GetComponent<Probe>();
    EXPECT_EQ(menu->target.Get(), engine::GameObject::Find("/Panel/Start"));

    auto* keeper = Make("Keeper");
    keeper->AddComponent<Probe>()->id = "keeper";
    runtime->DontDestroyOnLoad(*keeper);
    // Lets the first scene and the keeper get through their start callbacks, so that clearing the
    // log leaves just what the scene change causes.
    Step();
    Events().clear();

    int loadedSignals = 0;
    // Connected after Menu was loaded, so the count covers the change to Game alone.
    engine::SceneManager::sceneLoaded().Connect([&](engine::Scene& scene) {
        ++loadedSignals;
        EXPECT_EQ(scene.name(), "Game");
    });
    engine::SceneManager::LoadScene(1);
    EXPECT_TRUE(engine::SceneManager::IsLoadPending());
    EXPECT_EQ(runtime->ActiveScene().name(), "Menu");  // nothing happens inside the call
    Step();
    EXPECT_FALSE(engine::SceneManager::IsLoadPending());
    EXPECT_EQ(runtime->ActiveScene().name(), "Game");
    EXPECT_EQ(loadedSignals, 1);
    // The old scene ends object by object, OnDisable before OnDestroy. Then every new Awake runs
    // before the first OnEnable, so an OnEnable can rely on its neighbours being awake. The keeper
    // does not appear in the list, and Start waits for the next frame.
    EXPECT_THAT(Events(), ElementsAre("OnDisable:menu", "OnDestroy:menu", "OnDisable:start", "OnDestroy:start",
                                      "Awake:play", "Awake:label", "Awake:extra", "Awake:game", "OnEnable:play",
                                      "OnEnable:label", "OnEnable:extra", "OnEnable:game"));

    // The kept object is still there, and the new scene could refer to it.
    auto* play = engine::GameObject::Find("/Play");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->FindChild("Extra")->GetComponent<Probe>()->target.Get(), keeper);
    // The template instance got its overrides.
    EXPECT_EQ(play->transform().position(), glm::vec3(10, 20, 0));
    EXPECT_TRUE(play->FindChild("Label")->activeSelf());
    // Counter starts at 0 by default, so 7 must have come from loaded data.
    EXPECT_EQ(play->FindChild("Label")->GetComponent<Counter>()->count, 7);
    EXPECT_EQ(play->GetComponent<Probe>()->target.Get(), play->FindChild("Label"));
    EXPECT_EQ(engine::GameObject::Find("/Game")->GetComponent<Probe>()->target.Get(), play->FindChild("Label"));
    EXPECT_EQ(engine::GameObject::Find("/Menu"), nullptr);
    EXPECT_EQ(keeper->GetComponent<Probe>()->id, "keeper");

    Events().clear();
    Step();
    EXPECT_THAT(Events(), ElementsAre("Start:play", "Start:label", "Start:extra", "Start:game"));
}

// An empty event log shows that the current scene was not torn down and rebuilt: the new scene has
// to prove loadable before the old one is touched.
TEST_F(SceneManagerTest, AFailedLoadLeavesTheCurrentSceneAsItIs) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Menu"));
    Step();
    Events().clear();
    engine::SceneManager::LoadScene("Airdefence");  // its reference leads nowhere
    Step();
    EXPECT_EQ(runtime->ActiveScene().name(), "Menu");
    EXPECT_NE(engine::GameObject::Find("/Menu"), nullptr);
    EXPECT_TRUE(Events().empty());
    EXPECT_THAT(engine::SceneManager::LastError(),
                HasSubstr("Airdefence.json: /Broken: scene_test::Probe.target: reference \"/Nowhere\": no object at "
                          "\"/Nowhere\""));
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "Scene \"Airdefence\" cannot be loaded"));

    std::string error;
    // The immediate form reports through its return value and the optional error text.
    EXPECT_FALSE(engine::SceneManager::LoadSceneNow("Hangar", &error));
    EXPECT_THAT(error, HasSubstr("scene \"Hangar\" not found"));
    EXPECT_EQ(runtime->ActiveScene().name(), "Menu");
}

// A second request replaces the first instead of queueing behind it, so after one Step Menu is
// active and no object of Game exists.
TEST_F(SceneManagerTest, TheLatestRequestOfAFrameWins) {
    engine::SceneManager::LoadScene(1);
    engine::SceneManager::LoadScene(0);
    Step();
    EXPECT_EQ(runtime->ActiveScene().name(), "Menu");
    EXPECT_EQ(engine::GameObject::Find("/Play"), nullptr);
}

}  // namespace
}  // namespace scene_test
