#pragma once
// The source of the player's settings snapshot that accompanies each remote error report.
#include <string>

namespace Diagnostics {

class IUserSettingsProvider {
public:
    virtual ~IUserSettingsProvider() = default;
    /// The snapshot, or a status text saying why there is none. Called on the log client's worker thread; never
    /// throws.
    virtual std::string Get() = 0;
};

}  // namespace Diagnostics
