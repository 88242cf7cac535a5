/*
 * Checks the camera's conversions between screen and world, the lookup of the main camera, and the
 * checking of sprite names against a loaded catalogue. The camera cases use positions that can be
 * worked out by hand, then a round trip for a point that cannot be read off so easily.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteCatalogue.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;

class Cameras : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        // Twice as wide as high: the expected points below rest on this aspect of 2, as a half
        // height of 4 gives a half width of 8.
        Screen::SetResolution(1000, 500);
    }
};

void ExpectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(Cameras, OrthographicAndPerspectiveScreenWorldRoundTrip) {
    auto* object = Make("Main Camera");
    object->set_tag("MainCamera");
    object->transform().set_position({10, 5, -10});
    auto* camera = object->AddComponent<Camera>();
    camera->orthographicSize = 4.0f;
    EXPECT_EQ(Camera::main(), camera);

    // The screen's top-right corner is half the view's size up and aspect x that to the right.
    ExpectNear(camera->ScreenToWorldPoint({1000, 500, 10}), {10 + 8, 5 + 4, 0});
    // The third screen value is the distance from the camera: 3 - (-10) = 13.
    ExpectNear(camera->WorldToScreenPoint({10, 5, 3}), {500, 250, 13});

    camera->orthographic = false;
    camera->fieldOfView = 90.0f;  // half height = distance
    // The middle of the top edge: tan 45° is 1, so at distance 10 the point lies 10 above the
    // camera's y of 5.
    ExpectNear(camera->ScreenToWorldPoint({500, 500, 10}), {10, 5 + 10, 0});
    const glm::vec3 world{12.5f, 3.0f, 7.0f};
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world);

    // The component still exists, but an inactive object does not count as the main camera.
    object->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(Cameras, UnknownSpriteNamesAreErrorsOnceACatalogueIsLoaded) {
    auto* renderer = Make("Bomb")->AddComponent<SpriteRenderer>();
    auto* image = Make("Icon")->AddComponent<Image>();
    SpriteCatalogue::Set({"Bombs/B25", "UI/Fuel"});
    renderer->set_sprite("Bombs/B25");
    image->set_sprite("UI/Fuel");
    EXPECT_EQ(renderer->sprite(), "Bombs/B25");
    EXPECT_EQ(image->sprite(), "UI/Fuel");
    EXPECT_EQ(log->Count(LogType::Error), 0u);

    // The wrong name is not stored: the sprite that was set before is replaced by none, and the
    // error gives the object's path.
    renderer->set_sprite("Bombs/B9000");
    EXPECT_EQ(renderer->sprite(), "");
    EXPECT_TRUE(log->Contains(LogType::Error, "Unknown sprite \"Bombs/B9000\" on /Bomb"));
    image->set_sprite("");  // no sprite is always fine
    EXPECT_EQ(log->Count(LogType::Error), 1u);
}

}  // namespace
