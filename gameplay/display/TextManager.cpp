/*
 * Places short pop-up texts on a fixed set of positions. Start computes the positions through the
 * subclass's Positions and keeps the first posCount of them; AddText then claims a free one,
 * starts a timed coroutine that releases it, and creates the pop-ups for the key. PosUsed and
 * text_positions share one index, and in PosUsed true means free.
 */
#include "gameplay/display/TextManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"

namespace Game::Display {

engine::GameObject* StringID_Object_value::Activate(engine::GameObject& parent, const glm::vec3& position,
                                                    const glm::vec3&, float lifetime) const {
    const auto loaded = engine::Resources::Load(text_object.path());
    if (!loaded) {
        engine::Log::Error("The pop-up text \"" + m_ID + "\" has no template at \"" + text_object.path() + "\"");
        return nullptr;
    }
    engine::GameObject* popUp = engine::Instantiate(loaded, &parent);
    if (auto* rect = engine::RectTransform::Of(*popUp)) rect->set_anchoredPosition({position.x, position.y});
    popUp->SetActive(true);
    // Destruction is scheduled at creation, so callers need not keep the returned pointer to clean
    // up.
    engine::Runtime::Current().Destroy(popUp, lifetime);
    return popUp;
}

void TextManager::Start() {
    if (auto* own = engine::RectTransform::Of(gameObject())) rect = own->rect();
    // Both checks run before any position is stored. A refused manager therefore keeps
    // text_positions empty, which is what AddText tests.
    if (posCount == 0) throw std::invalid_argument("Array size can't be 0");
    const std::vector<glm::vec3> positions = Positions();
    if (posCount > positions.size())
        throw std::invalid_argument("posCount is " + std::to_string(posCount) + "; this manager has only " +
                                    std::to_string(positions.size()) + " positions: " + Path());
    PosUsed.assign(posCount, true);
    text_positions.assign(positions.begin(), positions.begin() + posCount);
}

void TextManager::AddText(const std::string& key) {
    if (text_positions.empty()) return;  // not started, or refused at start
    // Index 0 is the fallback when the loop finds nothing free; in that case no unlock is started,
    // since nothing was claimed.
    std::size_t index = 0;
    for (std::size_t i = 0; i < PosUsed.size(); ++i) {
        if (!PosUsed[i]) continue;
        PosUsed[i] = false;
        StartCoroutine(Unlock(i, t_await2Unlock));
        index = i;
        break;
    }
    // There is no break: entries sharing the key all appear, at the same position.
    for (const StringID_Object_value& entry : dictionary)
        if (entry.m_ID == key) entry.Activate(gameObject(), text_positions[index], standartSize, t_await2Destroy);
}

engine::Routine TextManager::Unlock(std::size_t index, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (index < PosUsed.size()) PosUsed[index] = true;
}

// The order is the order of use, and a smaller posCount keeps only the front of the list. With the
// default base (0, 250) and spacing (532, 50) the positions are (0, 250), (0, 300), (0, 200),
// (1064, 250) and (-1064, 250).
std::vector<glm::vec3> BtnPressTextManager::Positions() const {
    const glm::vec3 b = basePosition, d = dispersionPositions;
    return {{b.x, b.y, b.z},
            {b.x, b.y + d.y, b.z},
            {b.x, b.y - d.y, b.z},
            {b.x + 2 * d.x, b.y, b.z},
            {b.x - 2 * d.x, b.y, b.z}};
}

// The middle column fills first, then the sides. With the default fields the middle has heights
// 250, 300 and 200, and the side columns at x -532 and 532 have 250, 200 and 150.
std::vector<glm::vec3> DamageTextManager::Positions() const {
    const glm::vec3 b = basePosition, d = dispersionPositions;
    return {{b.x, b.y, b.z},
            {b.x, b.y + d.y, b.z},
            {b.x, b.y - d.y, b.z},
            {b.x - d.x, b.y, b.z},
            {b.x + d.x, b.y, b.z},
            {b.x - d.x, b.y - 2 * d.y, b.z},
            {b.x + d.x, b.y - d.y, b.z},
            {b.x - d.x, b.y - d.y, b.z},
            {b.x + d.x, b.y - 2 * d.y, b.z}};
}

}  // namespace Game::Display

WL_DEFINE_RECORD(Game::Display::StringID_Object_value, m_ID, text_object)
WL_DEFINE_FIELDS(Game::Display::TextManager, engine::Behaviour, dictionary, t_await2Unlock, t_await2Destroy,
                 dispersionPositions, basePosition, standartSize, posCount)
WL_DEFINE_FIELDS(Game::Display::BtnPressTextManager, Game::Display::TextManager)
WL_DEFINE_FIELDS(Game::Display::DamageTextManager, Game::Display::TextManager)
