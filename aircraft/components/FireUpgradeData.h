#pragma once
// One level of a gun kind (machine gun or cannon): what the gun part fires with. The all-zero record is the value
// of a level outside the table; a gun whose record is empty is not used.
#include <cstdint>
#include <string>

#include "engine/scene/Reflection.h"

namespace Game::Airplane::Upgrades {

struct FireUpgradeData {
    /// Shown on the flight display.
    std::string m_name;
    /// Damage per shot (hit points).
    std::int32_t m_fire_dmg = 0;
    /// Shots per second.
    float m_fire_freq = 0.0f;
    /// Speed of the muzzle animation (1 = as authored).
    float m_anim_speed = 0.0f;
    /// Shot sounds per second.
    float m_sound_freq = 0.0f;

    const std::string& Name() const { return m_name; }
    std::int32_t FireDmg() const { return m_fire_dmg; }
    float FireFrequency() const { return m_fire_freq; }
    float AnimationSpeed() const { return m_anim_speed; }
    float SoundFrequency() const { return m_sound_freq; }
    /// No damage per shot.
    bool IsEmpty() const { return m_fire_dmg == 0; }

    static FireUpgradeData Empty() { return {}; }
    friend bool operator==(const FireUpgradeData&, const FireUpgradeData&) = default;

    WL_FIELDS(FireUpgradeData)
};

}  // namespace Game::Airplane::Upgrades
