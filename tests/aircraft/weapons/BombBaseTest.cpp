// A falling bomb: placed below the airplane with its velocity, nosing down, arming after 0.6 s, counting the drop,
// and bursting on its first armed contact that is not another bomb.
#include "aircraft/weapons/BombBase.h"
#include "aircraft/weapons/BombController.h"
#include "aircraft/weapons/BombDmgController.h"
#include "tests/aircraft/weapons/OrdnanceFixture.h"

namespace aircraft_test {
namespace {

using Game::Airplane::Weapons::BombBase;
using Game::Airplane::Weapons::BombController;

// Each step takes the torque off but never passes 90 on the way down: 100 - 30 = 70 is held at 90.
// An angle already at or below 90 is left alone, so 45 stays 45.
TEST(BombBaseMath, NoseDownSteps) {
    struct Case {
        float z, torque, expected;
    };
    for (const Case c : {Case{180.0f, 30.0f, 150.0f}, Case{120.0f, 30.0f, 90.0f}, Case{100.0f, 30.0f, 90.0f},
                         Case{90.0f, 30.0f, 90.0f}, Case{45.0f, 30.0f, 45.0f}, Case{350.0f, 0.0f, 350.0f}}) {
        SCOPED_TRACE(testing::Message() << c.z << " - " << c.torque);
        EXPECT_FLOAT_EQ(BombBase::NoseDownStep(c.z, c.torque), c.expected);
    }
}

// The bombs here are built by hand; the controller is present to supply the burst they leave
// behind.
class BombBaseTest : public OrdnanceFixture {
public:
    void SetUp() override {
        OrdnanceFixture::SetUp();
        auto* holder = Make("Bombs");
        controller = holder->AddComponent<BombController>();
        burst = Make("Burst", holder);
        burst->SetActive(false);
        // One entry is enough because the kind `_25` has index 0. The lists must be filled before
        // `SetUp`, which picks from them by kind.
        controller->bombExplosions = {engine::Ref<engine::GameObject>(burst)};
        controller->bombs = {engine::Ref<engine::GameObject>()};
        controller->SetUp(std::make_shared<Game::Airplane::Upgrades::BombUpgradeDataClass>(
            Game::Airplane::Weapons::BombTypes::_25, 3));
        airplane->transform().set_position({0.0f, 20.0f, 0.0f});
        // The bomb is expected to take over this velocity, and the height of 20 gives 18 after its
        // `deltaY` of 2.
        body->set_velocity({10.0f, 0.0f});
    }

    /// A switched-on bomb with a body, a box and a switched-off explosion area, rotated to `z` degrees.
    BombBase* Drop(float z = 180.0f) {
        auto* bomb = Make("Bomb");
        // Kept off until the body, fields and damage area are assigned, so the bomb starts with
        // all of them in place.
        bomb->SetActive(false);
        bomb->set_tag("Bomb");
        bomb->transform().set_eulerAngles({0.0f, 0.0f, z});
        // Without gravity the drop height and speed stay constant, so tests can read them exactly;
        // the falling test turns it on again.
        bomb->AddComponent<engine::Rigidbody2D>()->set_gravityScale(0.0f);
        bomb->AddComponent<engine::BoxCollider2D>()->set_size({0.5f, 0.5f});
        auto* area = Make("Area", bomb);
        area->SetActive(false);
        auto* base = bomb->AddComponent<BombBase>();
        Fields(*base, R"({"deltaY": 2, "torque": 30})");
        base->dmg_collider = engine::Ref<engine::GameObject>(area);
        bomb->SetActive(true);
        return base;
    }
    // Counts only switched-on bursts, which leaves out the original. Copies stay in the world
    // between cases, so callers compare a count before and after.
    int Bursts() const {
        int count = 0;
        for (auto* object : runtime->FindObjectsOfType<engine::Transform>())
            if (object->gameObject().name() == "Burst" && object->gameObject().activeSelf()) ++count;
        return count;
    }

    BombController* controller = nullptr;
    engine::GameObject* burst = nullptr;
};

TEST_F(BombBaseTest, PlacedBelowTheAirplaneItNosesDownToNinetyAndArmsAfterSixTenths) {
    LoadProgress();
    auto& statistics = Settings::MainSettingsManager::GameSettings().statistics;
    // Copied before the drop because the loaded progress may already hold a number of drops.
    const auto dropped = statistics.BombsDropped();
    BombBase* bomb = Drop(180.0f);
    Step();
    EXPECT_EQ(statistics.BombsDropped(), dropped + 1);
    EXPECT_EQ(&bomb->transform().parent()->gameObject(), airplane);
    EXPECT_NEAR(bomb->transform().position().y, 18.0f, 0.05f);
    EXPECT_NEAR(bomb->GetComponent<engine::Rigidbody2D>()->velocity().x, 10.0f, 1e-3f);
    // First step at once (150), then every 0.1 s: 120, 90, and there it stays.
    EXPECT_NEAR(bomb->transform().eulerAngles().z, 150.0f, 1e-2f);
    // Each 0.1 s must bring exactly one further step of 30 degrees.
    Advance(0.1f);
    EXPECT_NEAR(bomb->transform().eulerAngles().z, 120.0f, 1e-2f);
    Advance(0.1f);
    EXPECT_NEAR(bomb->transform().eulerAngles().z, 90.0f, 1e-2f);
    Advance(0.3f);
    EXPECT_NEAR(bomb->transform().eulerAngles().z, 90.0f, 1e-2f);
    // About 0.52 s after the drop, still below 0.6. The next advance brings it to 0.64, so the two
    // checks enclose the arming time.
    EXPECT_FALSE(bomb->IsWorking());
    Advance(0.12f);
    EXPECT_TRUE(bomb->IsWorking());
}

// The waits of 0 and 0.8 s lie clearly on either side of 0.6 s. The middle case is armed, so only
// the tag can keep that bomb from bursting.
TEST_F(BombBaseTest, ContactsBeforeArmingAndWithBombsAreIgnoredTheFirstArmedContactBursts) {
    struct Case {
        const char* what;
        float armAfter;  // seconds before the contact
        const char* otherTag;
        bool bursts;
    };
    for (const Case c : {Case{"before arming", 0.0f, "", false}, Case{"another bomb", 0.8f, "Bomb", false},
                         Case{"the ground, armed", 0.8f, "", true}}) {
        SCOPED_TRACE(c.what);
        BombBase* bomb = Drop(90.0f);
        // Taken while the bomb exists: after a burst the raw pointer must not be used, whereas the
        // references can still tell what was removed.
        engine::Ref<engine::GameObject> bombRef(&bomb->gameObject());
        engine::Ref<engine::GameObject> area(bomb->dmg_collider.Get());
        Advance(c.armAfter);
        // Something solid right under the bomb.
        auto* ground = Make("Ground");
        ground->set_tag(c.otherTag);
        // The half heights add up to 0.25 + 0.25 = 0.5 and the centres are 0.4 apart, so the boxes
        // overlap by 0.1 and touch on the next step.
        ground->transform().set_position(bomb->transform().position() - glm::vec3(0.0f, 0.4f, 0.0f));
        ground->AddComponent<engine::BoxCollider2D>()->set_size({4.0f, 0.5f});
        const int before = Bursts();
        Step(2);
        EXPECT_EQ(Bursts() - before, c.bursts ? 1 : 0);
        EXPECT_EQ(!bombRef.Get(), c.bursts);
        if (c.bursts) {
            ASSERT_TRUE(area.Get());
            EXPECT_TRUE(area->activeSelf());
            // Without being detached, the area would be removed together with its parent bomb
            // before it could do its damage.
            EXPECT_EQ(area->parent(), nullptr) << "the area stays behind";
        } else {
            // An ignored contact leaves the arming state as it was: it neither arms a fresh bomb
            // nor disarms a ready one.
            EXPECT_TRUE(bomb->IsWorking() == (c.armAfter > 0.6f));
            // A surviving bomb has to go, or it would still be there to touch the ground of the
            // next case.
            runtime->Destroy(bombRef.Get());
        }
        runtime->Destroy(ground);
        Step();
    }
}

TEST_F(BombBaseTest, AsTheAirplanesChildItStillFallsOnItsOwn) {
    BombBase* bomb = Drop(90.0f);
    auto* own = bomb->GetComponent<engine::Rigidbody2D>();
    own->set_gravityScale(1.0f);
    Step();
    const float x0 = bomb->transform().position().x;
    // Changed only after the bomb has taken its speed. The bomb is a child of the airplane, so if
    // it were carried along it would cover about 40 units instead of 10.
    body->set_velocity({40.0f, 0.0f});  // the airplane speeds away
    Advance(1.0f);
    EXPECT_NEAR(bomb->transform().position().x - x0, 10.0f, 0.3f) << "the speed it took when dropped";
    EXPECT_LT(bomb->transform().position().y, 18.0f - 4.0f);
}

}  // namespace
}  // namespace aircraft_test
