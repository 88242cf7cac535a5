#pragma once
// A misfilled upgrade table (costs or summary changes): a configuration error raised to the caller. The summary's
// `Load` skips slots whose lookup fails with it and nothing else.
#include <stdexcept>
#include <string>

namespace Menu::Settings::Upgrades {

class UpgradeTableError : public std::runtime_error {
public:
    explicit UpgradeTableError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Menu::Settings::Upgrades
