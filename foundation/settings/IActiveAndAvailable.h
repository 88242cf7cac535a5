#pragma once
// Something the shop switches on and off once it is available (the jet fighter, the nuclear bombs).

namespace Settings::Game::Models {

class IActiveAndAvailable {
public:
    virtual bool IsAvailable() const = 0;
    virtual void SetIsAvailable(bool value) = 0;
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool value) = 0;

protected:
    IActiveAndAvailable() = default;
    IActiveAndAvailable(const IActiveAndAvailable&) = default;
    IActiveAndAvailable& operator=(const IActiveAndAvailable&) = default;
    ~IActiveAndAvailable() = default;
};

}  // namespace Settings::Game::Models
