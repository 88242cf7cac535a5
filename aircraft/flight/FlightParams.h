#pragma once
// Flight tuning of every airplane and the one air density they all fly in.
//
// The density follows the player airplane's height only (`Air::AttenuateRatio`, written by its thrust tick), so
// computer-flown airplanes fly with the density at the player's height. The ratio outlives a flight: the first
// thrust of the next flight still uses it. A scene that flies no player airplane must call
// `Air::ResetAttenuateRatio` when it starts, or its airplanes would fly with the density where the last flight ended.


namespace Game::Airplane::Params {

class Air {
public:
    Air() = delete;

    /// World units: the height at which the air density reaches 0.
    static constexpr float maxHeight = 600.0f;
    /// The air density at height 0 and below.
    static constexpr float baseDencity = 0.04f;

    /// The player airplane's height over `maxHeight` (0 at program start; any value, clamped when read).
    static float AttenuateRatio();
    static void SetAttenuateRatio(float value);
    /// Back to 0: the start of a scene without a player airplane.
    static void ResetAttenuateRatio();

    /// `baseDencity` x (1 - clamp01(AttenuateRatio)).
    static float Dencity();
    /// The density for a given ratio (what `Dencity` returns for it).
    static float DencityAt(float attenuateRatio);
};

class Pitch {
public:
    Pitch() = delete;

    static constexpr float ProfileAspect = 5.4f;
    static constexpr float LiftingAspect = 0.2f;
    /// Degrees: the largest deflection of a rotatable surface.
    static constexpr float PitchAngle = 40.0f;
    /// Degrees: the dead band of the elevator error.
    static constexpr float zeroPitchAngle = 0.5f;
    /// Degrees added to the signed angle from the nose to the wanted direction: the nose is held this far above it.
    static constexpr float errorOffset = 4.0f;

    class PID_Regulator {
    public:
        PID_Regulator() = delete;
        static constexpr bool updatePerFrame = true;
        static constexpr float Kp = 0.8f;
        static constexpr float Ki = 0.0f;
        static constexpr float Kd = 0.5f;
    };
};

class Forcer {
public:
    Forcer() = delete;

    /// The thrust scale of the rigid-body forcer.
    static constexpr float Aspect = 200.0f;
    /// The cubic drag coefficient of fixed surfaces.
    static constexpr float Drag_Aspect = 0.0054f;
};

/// Squared world units per second at or below which an airplane stands still.
inline constexpr float sqrNullVelocity = 0.001f;

class Strings {
public:
    Strings() = delete;
    static constexpr const char* eventname_flaps = "flaps";
    static constexpr const char* eventname_breaks = "breaks";
};

}  // namespace Game::Airplane::Params
