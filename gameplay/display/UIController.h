#pragma once
// The flight display of the game scene: speed and height texts and dials, the fuel needle, the engine-boost heat
// gauge, one ammunition read-out per gun group, the bomb icon and count, the kill-score pop-up and the enemy
// warning. The player airplane and its parts feed it through the seams of the aircraft module, which the display
// fills when it awakes (before any other object of the scene starts); it decides nothing about the flight except
// the boost gauge, whose overheat ends a boost.
//
// The boost gauge: a press heats it by the frame's duration over `m_t_Overhit` at every tick of its repeating
// timer (every `m_t_invokeUpdate` s of game time), a release or an overheat (full gauge) ends the boost once per
// press and cools it by the frame's duration over `m_t_Recover` a tick until it is empty. Since a tick adds the
// frame's duration rather than the tick period, the fill time depends on the frame rate (6 s at 60 frames per
// second with the defaults). Both timers run on game time.
//
// Designer errors found when the display starts: a height band whose dial ends are equal (the needle's angle would
// divide by zero). Fewer read-outs than the airplane has gun groups is logged when the guns are set up, and only
// the read-outs there are get filled.
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "aircraft/components/UpgradeSources.h"
#include "aircraft/controllers/FlightDisplay.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/scene/Reflection.h"
#include "gameplay/controls/IEngineBoostDisplay.h"

namespace engine {
class Image;
class Text;
class Animator;
}  // namespace engine

namespace Game::Airplane::Weapons {
class PairGunMachineComponents;
}

namespace Game::Display {

class UIController : public engine::Behaviour,
                     public Airplane::Controls::Controllers::IFlightDisplay,
                     public Airplane::Upgrades::IUpgradeDisplay,
                     public Controls::IEngineBoostDisplay {
public:
    /// One band of the height dial.
    struct HeightIndicatorInfo {
        /// The height (world units) up to which this band is used.
        float ledge = 0.0f;
        /// The heights (world units) at the low and the high end of the band's dial.
        glm::vec2 cursorZposition{0.0f, 1.0f};
        /// The needle.
        engine::Ref<engine::GameObject> _cursor;
        /// The band's dial.
        engine::Ref<engine::GameObject> _var;
        WL_FIELDS(HeightIndicatorInfo)
    };

    struct FuelIndicatorInfo {
        /// Seconds for the needle to sweep the whole scale during a refuel.
        float t_onStartPositionise = 2.0f;
        /// The needle's angle (degrees) at empty and at full.
        glm::vec2 clamps{0.0f, 0.0f};
        engine::Ref<engine::GameObject> _cursor;
        WL_FIELDS(FuelIndicatorInfo)
    };

    struct BoostEngineInfo {
        /// What the engine is told on a press and on a release.
        enum class EventType : std::int32_t { Enter = 1, Exit = -1 };
        WL_NESTED_ENUM(EventType, Enter, Exit)

        /// Raised when the gauge becomes full.
        engine::Signal<> onOverhit;
        /// Tick period of both timers (seconds of game time).
        float m_t_invokeUpdate = 0.02f;
        /// Seconds of frame time to heat the gauge from empty to full.
        float m_t_Overhit = 5.0f;
        /// Seconds of frame time to cool it from full to empty.
        float m_t_Recover = 10.0f;
        /// Engine sound pitch outside a boost and during one.
        float baseSoundPitch = 0.88f;
        float workSoundPitch = 1.0f;
        /// The gauge is above 0.
        bool b_needRecover = false;
        /// The current press has already ended its boost.
        bool b_dropIsCalled = false;
        /// The gauge's filled image and the button's image.
        engine::Ref<engine::Image> img_Value;
        engine::Ref<engine::Image> img_Touch;
        engine::Color touchImg_startColor = engine::Color::white();
        engine::Color touchImg_endColor = engine::Color::red();

        /// The heat, 0 to 1.
        float Value() const { return _value; }
        /// Stores the heat clamped to 0..1 (raising `onOverhit` at 1) and redraws the gauge and the button.
        void SetValue(float value);

        WL_FIELDS(BoostEngineInfo)

    private:
        float _value = 0.0f;
    };

    /// One gun group's read-out.
    struct FireInfo {
        engine::Ref<engine::GameObject> parent;
        /// May be missing: the count is then not shown.
        engine::Ref<engine::Text> ammount;
        engine::Ref<engine::Text> type;
        WL_FIELDS(FireInfo)
    };

    /// The scene's display, set when it awakes (nullptr once it is gone; for use within the caller's call).
    static UIController* Instance();
    /// A read-out as the texts show it: a literal space, then the value rounded half away from zero to a whole
    /// number, with the minus sign in front of the space for a negative value that does not round to 0 ("- 5").
    static std::string FormatReadout(float value);
    /// Whether the running tutorial locks the engine-boost button; the tutorial fills it, reset with the flight.
    static void SetEngineBoostLock(std::function<bool()> locked);

    engine::Ref<engine::Text> t_airplaneSpeed;
    engine::Ref<engine::Text> t_airplaneHeigth;
    /// The filled speed arc.
    engine::Ref<engine::Image> img_airplaneSpeedLine;
    std::vector<HeightIndicatorInfo> heightIndicatorInfoes;
    FuelIndicatorInfo fuelInfo;
    BoostEngineInfo boostEngineInfo;
    /// One icon per bomb type, in the order of the bomb types.
    std::vector<engine::Ref<engine::GameObject>> bombsTypes;
    engine::Ref<engine::Text> bombsCount;
    std::vector<FireInfo> fireInfos;
    /// The kill-score pop-up: an object with a text and, optionally, an animator with the trigger "Restart".
    engine::Ref<engine::GameObject> killScore;
    engine::Ref<engine::GameObject> enemySignalObject;

    // ---- IFlightDisplay
    /// Speed text (displayed units).
    void SetAirplaneSpeed(float speed) override;
    /// Speed arc (world units per second).
    void SetAirplaneSpeedRound(float v) override;
    /// Height text (displayed units).
    void SetAirplaneHeight(float height) override;
    /// Height dial (world units).
    void SetAirplaneHeightIndicator(float h) override;

    // ---- IUpgradeDisplay
    void Fuel_SetPosition(float fraction) override;
    /// Runs the sweep as this display's routine (see the header comment of the aircraft seam).
    void Fuel_SetOnStart(float maxCT, std::function<void()> callback, float startCT) override;
    void Bombs_SetCount(std::int32_t count) override;
    void Bombs_SetType(Airplane::Weapons::BombTypes type) override;

    // ---- IEngineBoostDisplay
    void BoostEngine_Set() override;
    void BoostEngine_Drop() override;

    /// Sets up the read-outs of the airplane's gun groups (see above).
    void Fire_OnStart();
    /// The wings' flap state; it shows nothing.
    void SetWingSpaceStatus(int status);
    /// -1 hides the pop-up; another score shows "+score" and restarts its animation.
    void Kill_ShowScore(int score);
    void SignalAboutEnemy();
    void CancelSignalAboutEnemy();

    /// The timers' ticks.
    void BoostEngine_Heat();
    void BoostEngine_Recover();

    /// The band the dial shows for `h` (see the height dial's bands).
    std::size_t HeightBand(float h) const;

    WL_FIELDS(UIController)
    WL_METHODS(UIController, engine::Behaviour, WL_METHOD(UIController, BoostEngine_Heat),
               WL_METHOD(UIController, BoostEngine_Recover))

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine FuelSweep(float maxCT, std::function<void()> callback, float startCT);
    void UnsubscribeGuns();
    static void SetEnginePitch(float pitch);

    bool _infinityAmmo = false;
    std::vector<std::function<bool(float)>> predicateArray;
    std::vector<std::pair<engine::Ref<Airplane::Weapons::PairGunMachineComponents>, engine::Signal<std::int32_t>::Id>>
        gunHandlers_;
    engine::Signal<>::Id overhitHandler_ = 0;
    engine::Ref<engine::Text> killText_;
    engine::Ref<engine::Animator> killAnimator_;
};

}  // namespace Game::Display
