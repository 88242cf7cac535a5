/*
 * Does value-by-value arithmetic on the four-number airplane summary and rebuilds it from the
 * saved upgrades. The sums and differences go through the index operator, so its order of values
 * is the one that callers looping over bars rely on.
 */
#include "menu/store/Sadw.h"

#include <stdexcept>

#include "engine/scene/FieldCodec.h"
#include "menu/store/UpgradeSadwController.h"

namespace Menu::Settings::Upgrades {

std::int32_t& Sadw::operator[](int index) {
    switch (index) {
        case 0: return _speed;
        case 1: return _armor;
        case 2: return _damage;
        case 3: return _wght;
        default: throw std::out_of_range("Index out of range!");
    }
}

// Borrows the switch of the non-const overload; the value comes back as a copy, so the const
// object is not written.
std::int32_t Sadw::operator[](int index) const { return const_cast<Sadw&>(*this)[index]; }

void Sadw::Update(const Sadw& other) {
    for (int i = 0; i < MAX_SIZE_PARAMS; ++i) (*this)[i] += other[i];
}

Sadw Sadw::Difference(const Sadw& newValue, const Sadw& oldValue) {
    Sadw result;
    for (int i = 0; i < MAX_SIZE_PARAMS; ++i) result[i] = newValue[i] - oldValue[i];
    return result;
}

// Update accumulates, so the old values must be cleared first. If the base row lookup raises, the
// summary is left at zero.
void Sadw::Load(::Game::Airplane::Params::AirplaneType airplane) {
    Reset();
    Update(UpgradeSadwController::GetSadw(airplane));
    const auto add = [this](const Sadw& change) { Update(change); };
    Utils::Extensions::IteratableUpdate<AirplaneTagName>(airplane, add);
    Utils::Extensions::IteratableUpdate<AdditionalComponents>(airplane, add);
}

std::string Sadw::ToString() const {
    return "S[" + std::to_string(_speed) + "] A[" + std::to_string(_armor) + "] D[" + std::to_string(_damage) +
           "] W[" + std::to_string(_wght) + "]";
}

}  // namespace Menu::Settings::Upgrades

WL_DEFINE_RECORD(Menu::Settings::Upgrades::Sadw, _speed, _armor, _damage, _wght)
