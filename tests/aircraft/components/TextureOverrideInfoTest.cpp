/*
 * Tests the two actions of TextureOverrideInfo on live objects: Override gives the listed
 * renderers the sprite at the passed index, and Destroy removes the listed objects. Both lists
 * also hold an empty reference, which has to be passed over.
 */
#include "aircraft/components/TextureOverrideInfo.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteCatalogue.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {
using Game::Airplane::Components::TextureOverrideInfo;

class TextureOverride : public testing_support::EngineFixture {};

TEST_F(TextureOverride, OverrideSkipsShortEntriesAndDestroyRemovesTheObjects) {
    engine::SpriteCatalogue::Set({"a0", "a1", "b0", "b1", "b2"});
    auto* shortOne = Make("Short")->AddComponent<engine::SpriteRenderer>();
    auto* longOne = Make("Long")->AddComponent<engine::SpriteRenderer>();
    shortOne->set_sprite("a0");
    longOne->set_sprite("b0");
    engine::GameObject* debris = Make("Debris");
    TextureOverrideInfo info;
    info.m_overrideInfo.spriteInfos = {{engine::Ref<engine::SpriteRenderer>(shortOne), {"a0", "a1"}},
                                       {engine::Ref<engine::SpriteRenderer>(longOne), {"b0", "b1", "b2"}},
                                       {engine::Ref<engine::SpriteRenderer>(), {"a0", "a1", "b2"}}};
    info.m_destroyInfo.m_objects = {engine::Ref<engine::GameObject>(debris), engine::Ref<engine::GameObject>()};

    // Index 2 lies past the two names of shortOne, which keeps a0, while longOne has a third name,
    // b2.
    info.Invoke(TextureOverrideInfo::OverrideType::Override, 2);
    EXPECT_EQ(shortOne->sprite(), "a0");
    EXPECT_EQ(longOne->sprite(), "b2");

    // The reference reads as empty once its object is gone, whereas the raw pointer would dangle
    // after the Step.
    engine::Ref<engine::GameObject> debrisRef(debris);
    info.Invoke(TextureOverrideInfo::OverrideType::Destroy, 0);
    Step();
    EXPECT_FALSE(debrisRef.Get());
    engine::SpriteCatalogue::Clear();
}

}  // namespace
