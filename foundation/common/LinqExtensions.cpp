#include "foundation/common/LinqExtensions.h"

namespace Common::LinqExtensions {
namespace {

// Fixed physics layers of the game.
constexpr std::int32_t kEnemySide = 9;
constexpr std::int32_t kPlayerSide = 10;
constexpr std::int32_t kHitByBothSides = 8;
/// Hit by both sides' bullets and by explosion areas.
constexpr std::int32_t kHitByAll = 16;

constexpr std::int32_t Bit(std::int32_t layer) { return std::int32_t{1} << layer; }

}  // namespace

std::int32_t GetBulletLayerMask(std::int32_t owner) {
    const std::int32_t common = Bit(kHitByBothSides) | Bit(kHitByAll);
    if (owner == kEnemySide) return common | Bit(kPlayerSide);
    if (owner == kPlayerSide) return common | Bit(kEnemySide);
    return common;
}

std::int32_t GetOpposerLayerMask(std::int32_t owner) {
    if (owner == kEnemySide) return Bit(kPlayerSide);
    if (owner == kPlayerSide) return Bit(kEnemySide);
    return 0;
}

}  // namespace Common::LinqExtensions
