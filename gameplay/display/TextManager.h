#pragma once
// Short feedback texts on the flight display: a manager maps a text key to prepared pop-up templates and shows
// each new pop-up at the first free one of its fixed positions. A position stays taken for `t_await2Unlock`
// seconds of game time, a pop-up lives `t_await2Destroy` seconds; with every position taken a new pop-up goes to
// position 0, on top of what is there, without taking it. A key without templates shows nothing but still takes a
// position.
//
// The scene has two: `BtnPressTextManager` (the control buttons' reactions, five positions) and
// `DamageTextManager` (the airplane parts' damage messages, nine). A `posCount` of 0, or above the positions its
// manager has, is an error when the manager starts.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Rect.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Reflection.h"

namespace Game::Display {

/// A key and one pop-up template for it.
struct StringID_Object_value {
    std::string m_ID;
    engine::TemplateRef text_object;

    /// Creates a switched-on pop-up under `parent` at anchored `position`, destroyed after `lifetime` seconds of
    /// game time; nullptr (logged) when the template cannot be loaded.
    engine::GameObject* Activate(engine::GameObject& parent, const glm::vec3& position, const glm::vec3& size,
                                 float lifetime) const;

    WL_FIELDS(StringID_Object_value)
};

class TextManager : public engine::Behaviour {
public:
    std::vector<StringID_Object_value> dictionary;
    /// Seconds of game time until a used position is free again.
    float t_await2Unlock = 2.2f;
    /// Seconds of game time until a pop-up is destroyed.
    float t_await2Destroy = 3.3f;
    /// The spacing of the positions (canvas units).
    glm::vec3 dispersionPositions{532.0f, 50.0f, 0.0f};
    /// The first position (canvas units).
    glm::vec3 basePosition{0.0f, 250.0f, 0.0f};
    glm::vec3 standartSize{532.0f, 47.0f, 0.0f};
    std::uint16_t posCount = 9;

    /// Shows the pop-ups of `key` (exact comparison) at the first free position.
    void AddText(const std::string& key);

    /// The positions computed when the manager started, and which of them are free.
    const std::vector<glm::vec3>& TextPositions() const { return text_positions; }
    const std::vector<bool>& FreePositions() const { return PosUsed; }
    /// The manager's own rectangle, taken when it started.
    const engine::Rect& OwnRect() const { return rect; }

    WL_FIELDS(TextManager)

protected:
    void Start() override;
    /// The positions this kind of manager places pop-ups at, from `basePosition` and `dispersionPositions`.
    virtual std::vector<glm::vec3> Positions() const = 0;

private:
    engine::Routine Unlock(std::size_t index, float seconds);

    engine::Rect rect;
    std::vector<glm::vec3> text_positions;
    std::vector<bool> PosUsed;
};

/// The control buttons' reactions: five positions around the base (on it, above, below, two spacings right and
/// left).
class BtnPressTextManager : public TextManager {
public:
    BtnPressTextManager() { posCount = 5; }
    WL_FIELDS(BtnPressTextManager)

protected:
    std::vector<glm::vec3> Positions() const override;
};

/// The airplane parts' damage messages: nine positions in three columns a spacing apart.
class DamageTextManager : public TextManager {
public:
    WL_FIELDS(DamageTextManager)

protected:
    std::vector<glm::vec3> Positions() const override;
};

}  // namespace Game::Display
