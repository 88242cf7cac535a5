/*
 * Holds the money in one file-level integer and passes changes to the player record, then to the
 * listeners. Increases and decreases compute a result from the working copy and leave the storing
 * to SetCurrentAmount. MoneyUpdate goes the other way, from record to working copy, so it has to
 * run once a record is loaded and before the amount is relied on.
 */
#include "foundation/money/MoneyUpdateSource.h"

#include <cmath>
#include <limits>

#include "engine/base/StaticState.h"
#include "engine/platform/Log.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"
#include "engine/scene/FieldCodec.h"

namespace Money {
namespace {

std::int32_t workingCopy = 0;
engine::StaticReset reset{[] { workingCopy = 0; }};

std::string OutOfValueMessage(std::int64_t value) {
    // The sign stays in the text: holding 50 and adding -80 reports a lack of -30.
    if (value < 0) return "Money is out of value! [Lack: " + std::to_string(value) + "]";
    return "Money is out of value! [Overflow: " + std::to_string(value) + "]";
}

void RaiseOnKeeper(std::int32_t value) {
    if (auto* keeper = MoneyUpdateSource::Instance()) keeper->onMoneyUpdate(std::to_string(value));
}

}  // namespace

MoneyOutOfValueException::MoneyOutOfValueException(std::int64_t value)
    : std::out_of_range(OutOfValueMessage(value)), value_(value) {}

std::int32_t MoneyUpdateSource::CurrentAmount() { return workingCopy; }

Settings::Game::Models::PlayerInfo& MoneyUpdateSource::PlayerInfo() {
    const auto& progress = Settings::CurrentRecords::Progress();
    if (!progress) throw std::logic_error("MoneyUpdateSource: no progress record is loaded");
    return progress->playerInfo;
}

void MoneyUpdateSource::SetCurrentAmount(std::int32_t value) {
    if (value < 0) throw MoneyOutOfValueException(value);
    auto& player = PlayerInfo();  // before any change: without a record nothing changes
    workingCopy = value;
    player.SetMoney(value);
    // Raised last, so a listener that reads CurrentAmount during the signal already gets the new
    // value.
    RaiseOnKeeper(value);
}

void MoneyUpdateSource::IncreaseMoney(std::int32_t value) {
    // Widened before adding, because 2147483647 + 1 would overflow in 32 bits and slip past the
    // range check below.
    const std::int64_t result = static_cast<std::int64_t>(workingCopy) + value;
    if (result < 0 || result > std::numeric_limits<std::int32_t>::max()) throw MoneyOutOfValueException(result);
    SetCurrentAmount(static_cast<std::int32_t>(result));
}

bool MoneyUpdateSource::DecreaseMoney(std::int32_t value) {
    if (value < 0) throw std::invalid_argument("U can't Decrease negative amount of money!");
    // An exact match is enough: 100 held and 100 asked leaves 0. Past this line the subtraction
    // cannot go negative, so the setter's range check always passes.
    if (workingCopy < value) return false;
    SetCurrentAmount(workingCopy - value);
    return true;
}

std::int32_t MoneyUpdateSource::GetAirplaneCost() {
    // Rounds down: 99 gives 59.4 and so a cost of 59.
    return static_cast<std::int32_t>(std::floor(static_cast<float>(workingCopy) * 0.6f));
}

void MoneyUpdateSource::MoneyUpdate() {
    std::int32_t stored = PlayerInfo().Money();
    if (stored < 0) {
        engine::Log::Error("Stored money is negative (" + std::to_string(stored) + "); it reads as 0");
        stored = 0;
    }
    // The setter also writes to the record, so a stored -5 is replaced by 0 there as well.
    SetCurrentAmount(stored);
    RaiseOnKeeper(stored);
}

void MoneyUpdateSource::Initialize() { MoneyUpdate(); }

}  // namespace Money

WL_DEFINE_FIELDS(Money::MoneyUpdateSource, Core::Singleton<MoneyUpdateSource>, sortId)
