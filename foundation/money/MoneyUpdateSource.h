#pragma once
// The game money: the only writer of the money, with a working copy shared by every scene.
//
// Every change passes through `SetCurrentAmount`, which refuses to go below zero, writes the amount into the
// progress record's player record (queuing a save) and, when a money keeper is registered (the menu's
// `MoneyUpdateSource`), raises its `onMoneyUpdate` with the amount's decimal text. Game scenes have no money keeper:
// there the record is written and nothing is raised.
//
// Buying: `DecreaseMoney(price)` true = paid (the caller records the purchase), false = not enough money.
// Earning: `IncreaseMoney(amount)`. Main thread only.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/base/Signal.h"
#include "engine/scene/Reflection.h"
#include "foundation/core/InitializableController.h"
#include "foundation/core/Singleton.h"

namespace Settings::Game::Models {
class PlayerInfo;
}

namespace Money {

/// A change that would leave the money below zero or beyond the 32-bit range.
class MoneyOutOfValueException : public std::out_of_range {
public:
    explicit MoneyOutOfValueException(std::int64_t value);
    /// The amount that was asked for.
    std::int64_t value() const { return value_; }

private:
    std::int64_t value_;
};

class MoneyUpdateSource : public Core::Singleton<MoneyUpdateSource>, public Core::InitializableController {
public:
    /// The working copy (0 at program start).
    static std::int32_t CurrentAmount();
    /// A `value` below 0 throws MoneyOutOfValueException ("Money is out of value! [Lack: {0}]") and changes
    /// nothing; otherwise the working copy and the stored money become `value` and `onMoneyUpdate` is raised on
    /// the registered money keeper, if any. Throws std::logic_error when no progress record is loaded.
    static void SetCurrentAmount(std::int32_t value);
    /// Adds `value` (computed in 64 bits): a result below 0 or above the 32-bit range throws
    /// MoneyOutOfValueException and changes nothing.
    static void IncreaseMoney(std::int32_t value);
    /// A negative `value` throws std::invalid_argument ("U can't Decrease negative amount of money!"). Enough money:
    /// takes it and returns true; else returns false and changes nothing.
    static bool DecreaseMoney(std::int32_t value);
    /// The price of an airplane bought with game money: floor(money x 0.6) in 32-bit floating point.
    static std::int32_t GetAirplaneCost();
    /// Reloads the working copy from the progress record (through the setter); then, when a money keeper is
    /// registered, raises its `onMoneyUpdate` once more. A negative stored amount reads as 0 with an error log.
    static void MoneyUpdate();
    /// The progress record's player record; throws std::logic_error when no progress record is loaded.
    static Settings::Game::Models::PlayerInfo& PlayerInfo();

    /// The amount's decimal text, on the registered money keeper.
    engine::Signal<const std::string&> onMoneyUpdate;

    WL_FIELDS(MoneyUpdateSource)

public:
    /// Start-up entry of the menu's list: `MoneyUpdate()`.
    void Initialize() override;

protected:
    void OnDestroy() override { MarkDestroyed(); }
};

}  // namespace Money
