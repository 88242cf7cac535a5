#pragma once
// Marks the two top-level records that are loaded with version handling (the progress and the volume record).

namespace Settings {

class IRootSettings {
protected:
    ~IRootSettings() = default;
};

}  // namespace Settings
