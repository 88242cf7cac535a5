#pragma once
// The value of a control-surface part (wing, rudder, elevator): 1 when whole, lowered by damage stages and never
// raised by one; the class's factor is the mean over its registered parts (1 with none), kept per class.
#include "aircraft/components/BaseComponent.h"
#include "aircraft/components/PartRegistry.h"

namespace Game::Airplane::Components {

/// The mean of `Value()` over the registry's live parts; 1 for an empty registry.
template <typename T>
float MeanValue(const PartRegistry<T>& registry) {
    const auto parts = registry.Items();
    if (parts.empty()) return 1.0f;
    float sum = 0.0f;
    for (const T* part : parts) sum += part->Value();
    return sum / static_cast<float>(parts.size());
}

/// What the three surface parts share: the registry of the class, its factor and the value that only falls. Each
/// class publishes the factor under the name the flight model reads and adds its own stage handlers; its source
/// registers `ResetStatics` with the flight's static state.
template <typename Derived>
class SurfacePart : public BaseComponent {
public:
    static PartRegistry<Derived>& Instances() { return State().instances; }
    static void ResetStatics() { State() = Statics{}; }

    float Value() const { return _value; }
    /// Ignores a value above the current one; otherwise stores it and recomputes the factor.
    void SetValue(float value) {
        if (value > _value) return;
        _value = value;
        Recompute();
    }

protected:
    /// The mean value of the registered parts (1 with none).
    static float Factor() { return State().factor; }

    void Awake() override { Instances().Add(static_cast<Derived*>(this)); }
    void OnDestroy() override {
        Instances().Remove(static_cast<Derived*>(this));
        Recompute();
    }
    /// Value 1 and the factor recomputed (the repair; the setter would refuse a rise).
    void RestoreValue() {
        _value = 1.0f;
        Recompute();
    }

private:
    struct Statics {
        PartRegistry<Derived> instances;
        float factor = 1.0f;
    };
    static Statics& State() {
        static Statics statics;
        return statics;
    }
    static void Recompute() { State().factor = MeanValue(Instances()); }

    float _value = 1.0f;
};

}  // namespace Game::Airplane::Components
