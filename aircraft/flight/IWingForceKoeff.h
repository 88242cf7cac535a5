#pragma once
// The damage scale of a control surface's force.
namespace Game::Airplane::Flight {

class IWingForceKoeff {
public:
    virtual ~IWingForceKoeff() = default;
    virtual float Value() const = 0;
};

/// Always 1: every surface of a computer-flown airplane.
class NullWingForceKoeff : public IWingForceKoeff {
public:
    float Value() const override { return 1.0f; }
};

/// The player's wings' factor: the fixed surfaces.
class MainWingForceKoeff : public IWingForceKoeff {
public:
    float Value() const override;
};

/// The player's rudders' factor: the rotatable surface.
class MainRudderForceKoeff : public IWingForceKoeff {
public:
    float Value() const override;
};

}  // namespace Game::Airplane::Flight
