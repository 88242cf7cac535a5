#pragma once
// An incremental PID regulator with an upper cap on its output: each step adds the change the new error asks for
// to the last unclamped output, so a held error settles at Kp x error (with Ki = 0).
#include <array>
#include <memory>

namespace Game::Airplane::Flight {

class IPIDSaturatedValue;

struct PIDSettings {
    bool updatePerFrame = false;
    float Kp = 0.0f;
    float Ki = 0.0f;
    float Kd = 0.0f;
    float maxOutput = 2.0f;
    /// nullptr: a cap scale of 1.
    std::shared_ptr<IPIDSaturatedValue> iSaturatedValue;
};

class PID {
public:
    PID();

    /// Copies the gains, the cap and its scale; the step is 0.02 s. `updatePerFrame` is always switched off: the
    /// discrete gains are fixed here.
    void Create(const PIDSettings& settings);
    /// The step back to 0.02 s and the discrete gains from the current gains, then `Clear`.
    void Create();
    /// Zero errors and output; the capped output keeps its value.
    void Clear();
    /// One step with error `e`.
    void PushError(float e);
    /// The unclamped output for the current errors (not stored).
    float GetValue() const;

    /// `maxOutput` x the cap scale.
    float MaxOutput() const;
    float Ki_discr() const;
    float Kd_discr() const;

    float LastValue() const { return lastValue; }
    float SaturatedValue() const { return saturatedValue; }
    const std::array<float, 3>& Errors() const { return error; }

private:
    bool updatePerFrame = false;
    float Kp = 0.0f;
    float Ki = 0.0f;
    float Kd = 0.0f;
    float maxOutput = 2.0f;
    std::shared_ptr<IPIDSaturatedValue> iSaturatedValue;
    float lastValue = 0.0f;
    float saturatedValue = 0.0f;
    /// Newest first.
    std::array<float, 3> error{};
    /// Seconds.
    float T = 0.02f;
    float _ki_discr = 0.0f;
    float _kd_discr = 0.0f;
};

}  // namespace Game::Airplane::Flight
