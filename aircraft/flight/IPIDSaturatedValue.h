#pragma once
// The scale of a regulator's output cap.
namespace Game::Airplane::Flight {

class IPIDSaturatedValue {
public:
    virtual ~IPIDSaturatedValue() = default;
    virtual float Value() const = 0;
};

/// A fixed scale (1 unless set): computer-flown airplanes.
class NullPIDSaturatedValue : public IPIDSaturatedValue {
public:
    float value = 1.0f;
    float Value() const override { return value; }
};

/// The player's elevator: its health factor times the pilot's (0 once the pilot is dead).
class MainPIDSaturatedValue : public IPIDSaturatedValue {
public:
    float Value() const override;
};

}  // namespace Game::Airplane::Flight
