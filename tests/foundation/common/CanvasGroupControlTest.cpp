/*
 * Checks switching a canvas group between a shown and a hidden preset of alpha, interactability
 * and raycast blocking. SetActive takes the wanted state, then whether to remember the present
 * state first, then whether to return to the remembered state in place of the preset. Restore
 * applies the remembered state directly. Without a live group, or with nothing remembered, these
 * calls change nothing.
 */
#include "foundation/common/CanvasGroupControl.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/Reflection.h"
#include "tests/support/EngineFixture.h"
#include "engine/scene/FieldCodec.h"

namespace {

using Common::CanvasGroupControl;
using Common::CanvasGroupSettings;

class CanvasGroupControlTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        group = Make("Panel")->AddComponent<engine::CanvasGroup>();
        control.CanvasGroup = group;
        control.ShowSettings = {1.0f, true, true};
        control.HideSettings = {0.0f, false, false};
    }
    // Reads the live group into a settings value, so one comparison covers all three properties.
    CanvasGroupSettings State() const { return CanvasGroupSettings(*group); }

    engine::CanvasGroup* group = nullptr;
    CanvasGroupControl control;
};

TEST_F(CanvasGroupControlTest, ShowAndHideApplyTheirPresets) {
    control.SetActive(false);
    EXPECT_EQ(State(), CanvasGroupSettings(0.0f, false, false));
    control.SetActive(true);
    EXPECT_EQ(State(), CanvasGroupSettings(1.0f, true, true));
}

TEST_F(CanvasGroupControlTest, HidingWithACacheAndShowingWithRestoreReturnsToTheRememberedState) {
    // This state matches neither preset, so only the remembered copy can bring it back.
    Common::Extensions::Set(*group, CanvasGroupSettings(0.4f, false, true));
    control.SetActive(false, true);
    EXPECT_EQ(State(), control.HideSettings);
    control.SetActive(true, false, true);
    EXPECT_EQ(State(), CanvasGroupSettings(0.4f, false, true));

    // A cache on showing remembers the hidden state, then shows the preset.
    control.SetActive(false);
    control.SetActive(true, true);
    EXPECT_EQ(State(), control.ShowSettings);
    control.Restore();
    EXPECT_EQ(State(), control.HideSettings);
}

TEST_F(CanvasGroupControlTest, RestoreBeforeAnyCacheLeavesTheGroupAsItIs) {
    const CanvasGroupSettings before(0.3f, false, true);
    Common::Extensions::Set(*group, before);
    control.Restore();
    EXPECT_EQ(State(), before);
    // Asking to restore with nothing remembered does not fall back to the show preset.
    control.SetActive(true, false, true);
    EXPECT_EQ(State(), before);
    EXPECT_FALSE(control.CashedSettings().has_value());
}

TEST_F(CanvasGroupControlTest, AMissingGroupDoesNothing) {
    CanvasGroupControl empty;
    empty.SetActive(false, true);
    empty.SetActive(true, false, true);
    EXPECT_FALSE(empty.CashedSettings().has_value());

    // From here on the group pointer no longer refers to a live object, so the checks look only at
    // the control's own cache and do not call State().
    runtime->DestroyImmediate(&group->gameObject());
    control.SetActive(false, true);
    control.Restore();
    EXPECT_FALSE(control.CashedSettings().has_value());
}

TEST_F(CanvasGroupControlTest, PresetsReadFromDesignerData) {
    const auto read = engine::FromJson<CanvasGroupControl>(engine::Json::parse(
        R"({"ShowSettings": {"Alpha": 0.8, "Interactable": true, "BlockRaycasts": false},
            "HideSettings": {"Alpha": 0.1}})"));
    // HideSettings gives only Alpha in the data, and the two flags left out read as false.
    EXPECT_EQ(read.ShowSettings, CanvasGroupSettings(0.8f, true, false));
    EXPECT_EQ(read.HideSettings, CanvasGroupSettings(0.1f, false, false));
}

}  // namespace
