/*
 * Computes the regulator's output step by step: `PushError` shifts the error history, adds the
 * change to the unclamped output and stores a capped copy beside it. Both `Create` overloads
 * derive the discrete gains from the 0.02 s step and clear the history.
 */
#include "aircraft/flight/PID.h"

#include "aircraft/flight/IPIDSaturatedValue.h"

namespace Game::Airplane::Flight {

PID::PID() : iSaturatedValue(std::make_shared<NullPIDSaturatedValue>()) {}

void PID::Create(const PIDSettings& settings) {
    updatePerFrame = false;
    Kp = settings.Kp;
    Ki = settings.Ki;
    Kd = settings.Kd;
    maxOutput = settings.maxOutput;
    iSaturatedValue = settings.iSaturatedValue ? settings.iSaturatedValue : std::make_shared<NullPIDSaturatedValue>();
    T = 0.02f;
    _ki_discr = Ki * T;
    _kd_discr = Kd / T;
    Clear();
}

void PID::Create() {
    T = 0.02f;
    _ki_discr = Ki * T;
    _kd_discr = Kd / T;
    Clear();
}

void PID::Clear() {
    error = {};
    lastValue = 0.0f;
}

float PID::Ki_discr() const { return updatePerFrame ? Ki * T : _ki_discr; }

float PID::Kd_discr() const { return updatePerFrame ? Kd / T : _kd_discr; }

float PID::MaxOutput() const { return maxOutput * iSaturatedValue->Value(); }

float PID::GetValue() const {
    // With Kp = 0.8, Ki = 0 and Kd = 0.5 the discrete Kd is 0.5 / 0.02 = 25: a first error of 1
    // gives 0.8 + 25 = 25.8, and the same error again gives 25.8 - 25 = 0.8.
    return lastValue + Kp * (error[0] - error[1]) + Ki_discr() * error[0] +
           Kd_discr() * (error[0] - 2.0f * error[1] + error[2]);
}

void PID::PushError(float e) {
    // The shift must come first, because `GetValue` takes the new error from `error[0]`.
    error = {e, error[0], error[1]};
    lastValue = GetValue();
    // No lower cap: a negative output deflects the other way.
    const float cap = MaxOutput();
    saturatedValue = lastValue > cap ? cap : lastValue;
}

}  // namespace Game::Airplane::Flight
