/*
 * Lists the five fields of a gun record for the field codec.
 */
#include "aircraft/components/FireUpgradeData.h"

#include "engine/scene/FieldCodec.h"

WL_DEFINE_RECORD(Game::Airplane::Upgrades::FireUpgradeData, m_name, m_fire_dmg, m_fire_freq, m_anim_speed,
                 m_sound_freq)
