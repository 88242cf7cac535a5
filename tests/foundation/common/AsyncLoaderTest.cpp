/*
 * Exercises loading templates by path and creating instances from them, using a temporary asset
 * folder with two JSON templates. A load only queues work and its callback runs in a later frame,
 * so the tests step the runtime before they look at results. Requesters and parents are handed
 * over as engine references, and losing one of them cancels the pending callback. The
 * self-destruction component is tested here as well, both loaded from a template and added
 * directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/scene/AssetFolder.h"
#include "foundation/common/AsyncLoader.h"
#include "foundation/common/PrefabInfo.h"
#include "foundation/common/SelfDestroyBehaviour.h"
#include "tests/support/EngineFixture.h"

namespace {
using Common::AsyncLoader;
using Common::PrefabInfo;

class AsyncLoaderTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        // The process id keeps test programs running at the same time out of each other's folders;
        // the removal that follows clears what an interrupted run with the same id may have left.
        folder = std::filesystem::temp_directory_path() / ("wingline-foundation-async-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "resources" / "FX");
        // The unnamed stream is destroyed at the end of the statement, which closes the file
        // before any load can read it.
        std::ofstream(folder / "resources" / "FX" / "Refill_Reload.json") << R"({"name": "Refill_Reload"})";
        std::ofstream(folder / "resources" / "FX" / "Smoke.json")
            << R"({"name": "Smoke", "components": [{"type": "Common::SelfDestroyBehaviour", "t_delay": 2}]})";
        engine::AssetFolder::SetRoot(folder.string());
    }
    void TearDown() override {
        engine::AssetFolder::ResetRoot();
        std::filesystem::remove_all(folder);
        EngineFixture::TearDown();
    }
    static PrefabInfo Info(const std::string& pathName, const std::string& templatePath) {
        PrefabInfo info;
        info.PathName = pathName;
        if (!templatePath.empty()) info.obj = engine::TemplateRef(templatePath);
        return info;
    }
    std::filesystem::path folder;
    std::vector<std::string> loaded;  // template names, "none" for nothing
    // The callback captures the fixture, so it must not run after the test has ended. A failed
    // load arrives as a null template and is recorded as "none".
    AsyncLoader::AsyncLoaderCallback Record() {
        return [this](engine::TemplatePtr t) { loaded.push_back(t ? t->name() : "none"); };
    }
};

TEST_F(AsyncLoaderTest, FullNameIsComputedOnceOrTakenAsSet) {
    PrefabInfo empty;
    EXPECT_EQ(empty.FullName(), "EMPTY_NAME");
    // Only the last part of the template path is used: "FX" and "Refill_Reload" are joined and
    // "Effects" is dropped.
    PrefabInfo fx = Info("FX", "Effects/Refill_Reload");
    EXPECT_EQ(fx.FullName(), "FX/Refill_Reload");
    // The first FullName call stored its result, so a later change of PathName has no effect on
    // it.
    fx.PathName = "Other";
    EXPECT_EQ(fx.FullName(), "FX/Refill_Reload");  // kept
    PrefabInfo set = Info("FX", "FX/Refill_Reload");
    // A name set beforehand wins over the one that PathName and obj would give.
    set.fullName = "FX/Smoke";
    EXPECT_EQ(set.FullName(), "FX/Smoke");
}

TEST_F(AsyncLoaderTest, LoadsCompleteOnALaterFrame) {
    AsyncLoader::Load(Record(), "FX/Refill_Reload");
    AsyncLoader::Load(Record(), "FX/Missing");
    // The path and the last part of the template reference combine to FX/Smoke, so the file is
    // found although no "Anything" folder exists.
    AsyncLoader::Load(Record(), "FX", engine::TemplateRef("Anything/Smoke"));
    EXPECT_TRUE(loaded.empty());
    Step(2);
    // The order of completion is left open, so the names are sorted first; capitals sort before
    // small letters, which puts "none" last.
    std::sort(loaded.begin(), loaded.end());
    EXPECT_EQ(loaded, (std::vector<std::string>{"Refill_Reload", "Smoke", "none"}));
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "FX/Missing"));
}

TEST_F(AsyncLoaderTest, EmptyPrefabInfoLoadsNothing) {
    PrefabInfo empty;
    // An empty info differs from a missing file: the callback is not even called with null, and no
    // error is logged.
    AsyncLoader::Load(Record(), empty);
    AsyncLoader::LoadAndInstantiate(empty);
    Step(2);
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
}

TEST_F(AsyncLoaderTest, InstanceGoesToThePlaceOfTheInfo) {
    auto* parent = Make("Level");
    PrefabInfo info = Info("FX", "FX/Refill_Reload");
    info.TransformInfo.transform = engine::Ref<engine::Transform>(&parent->transform());
    info.TransformInfo.position = {3.0f, 4.0f, 0.0f};
    std::vector<engine::Ref<engine::GameObject>> made;
    AsyncLoader::LoadAndInstantiate([&](engine::GameObject& instance) { made.emplace_back(&instance); }, info);
    Step(2);
    ASSERT_EQ(made.size(), 1u);
    ASSERT_NE(made[0].Get(), nullptr);
    EXPECT_EQ(made[0]->parent(), parent);
    EXPECT_FLOAT_EQ(made[0]->transform().position().x, 3.0f);
}

TEST_F(AsyncLoaderTest, CallbacksNeverTouchARequesterOrPlaceThatWentAway) {
    auto* requester = Make("Requester");
    auto* parent = Make("Level");
    PrefabInfo info = Info("FX", "FX/Refill_Reload");
    info.TransformInfo.transform = engine::Ref<engine::Transform>(&parent->transform());
    int calls = 0;
    // Three requests are pending when both objects go, before any frame has run. The first two
    // name the requester, while the third names none and depends on the parent alone.
    AsyncLoader::Load([&](engine::TemplatePtr) { ++calls; }, info, engine::Ref<engine::Object>(requester));
    AsyncLoader::LoadAndInstantiate([&](engine::GameObject&) { ++calls; }, info,
                                    engine::Ref<engine::Object>(requester));
    AsyncLoader::LoadAndInstantiate([&](engine::GameObject&) { ++calls; }, info);  // the parent goes
    runtime->Destroy(requester);
    runtime->Destroy(parent);
    Step(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine::GameObject::Find("Refill_Reload"), nullptr);
}

TEST_F(AsyncLoaderTest, SelfDestroyRunsOnGameTimeAndWaitsThroughAPause) {
    PrefabInfo info = Info("FX", "FX/Smoke");
    AsyncLoader::LoadAndInstantiate(info);
    Step(2);
    ASSERT_NE(engine::GameObject::Find("Smoke"), nullptr);
    // At time scale 0 the five seconds do not count towards the component's delay of 2.
    runtime->SetTimeScale(0.0f);
    Advance(5.0f);
    ASSERT_NE(engine::GameObject::Find("Smoke"), nullptr);
    runtime->SetTimeScale(1.0f);
    // 1.9 seconds are still short of the delay; the further 0.2 takes the total past 2.
    Advance(1.9f);
    EXPECT_NE(engine::GameObject::Find("Smoke"), nullptr);
    Advance(0.2f);
    EXPECT_EQ(engine::GameObject::Find("Smoke"), nullptr);
}

TEST_F(AsyncLoaderTest, SelfDestroyOfTheComponentOnlyOrNever) {
    auto* keep = Make("Keep");
    auto* only = keep->AddComponent<Common::SelfDestroyBehaviour>();
    only->destroyOnlyComponent = true;
    only->t_delay = 1.0f;
    auto* never = Make("Never")->AddComponent<Common::SelfDestroyBehaviour>();
    // A delay of 0 means that the object stays for good, not that it goes at once.
    never->t_delay = 0.0f;
    auto* hidden = Make("Hidden")->AddComponent<Common::SelfDestroyBehaviour>();
    hidden->t_delay = 1.0f;
    // One frame runs first, so the hidden object has been active before it is switched off.
    Step();
    hidden->gameObject().SetActive(false);  // also while inactive
    Advance(1.5f);
    EXPECT_NE(engine::GameObject::Find("Keep"), nullptr);
    EXPECT_EQ(keep->GetComponent<Common::SelfDestroyBehaviour>(), nullptr);
    EXPECT_NE(engine::GameObject::Find("Never"), nullptr);
    // Goes through the runtime's objects instead of calling Find, so the result does not depend on
    // how Find treats inactive objects.
    bool hiddenExists = false;
    runtime->ForEachObject([&](engine::GameObject& o) { hiddenExists = hiddenExists || o.name() == "Hidden"; });
    EXPECT_FALSE(hiddenExists);
}

}  // namespace
