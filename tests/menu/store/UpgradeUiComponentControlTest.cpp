/*
 * Checks the control that shows a picture for the level fitted in its slot. The test changes the
 * record directly and then tells the screen which slot changed, so it can see that the pictures
 * follow the notice and not the record alone. It ends by destroying the control and sending one
 * more notice.
 */
#include "menu/store/UpgradeUiComponentControl.h"

#include <gtest/gtest.h>

#include "tests/menu/store/StoreFixture.h"

namespace store_test {
namespace {

class UpgradeUiComponentControlTest : public StoreFixture {
public:
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (auto* picture : pictures) shown.push_back(picture->activeSelf());
        return shown;
    }
    std::vector<engine::GameObject*> pictures;
};

TEST_F(UpgradeUiComponentControlTest, ShowsThePictureOfTheFittedLevelOnlyAndFollowsItsSlot) {
    // Level 3 is bought but level 2 is fitted, so showing the third picture would mean that the
    // wrong level was read.
    Own(AirplaneTagName::Engine0, 3, 2);
    auto* object = Make("EnginePictures", screen);
    // Kept inactive until the slot and the pictures are assigned, since the screen above it is
    // already active.
    object->SetActive(false);
    auto* control = object->AddComponent<UI::UpgradeUiComponentControl>();
    control->componentValue = AirplaneTagName::Engine0;
    for (int level = 1; level <= 4; ++level) {
        pictures.push_back(Make("Level" + std::to_string(level), object));
        // The list counts from 0, so the picture of level n sits at index n - 1.
        control->uiObjects.push_back(engine::MakeRef(pictures.back()));
    }
    object->SetActive(true);
    Step();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));

    Own(AirplaneTagName::Engine0, 3, 0);
    uac->OnSetComponent(Key(AirplaneTagName::WingLeft));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false})) << "another slot's change";
    uac->OnSetComponent(Key(AirplaneTagName::Engine0));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false})) << "level 0 has no picture";

    runtime->Destroy(object);
    Step();
    uac->OnSetComponent(Key(AirplaneTagName::Engine0));  // a destroyed control no longer listens
}

}  // namespace
}  // namespace store_test
