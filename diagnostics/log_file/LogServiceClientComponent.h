#pragma once
// The scene holder of a remote error-log client with the game's capture choices. It persists across scene loads
// and disposes its client when the application quits or the holder is destroyed. It holds no client until
// `CreateClient` is called (nothing in the game does).
#include <memory>
#include <string>

#include "diagnostics/log_file/LogServiceAttach.h"
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace Diagnostics {

class LogServiceClientComponent final : public engine::Behaviour {
public:
    /// Designer-set capture choices, applied to a client this holder creates.
    bool captureStackTrace = true;
    LogTypeFlags captureLogTypes =
        LogTypeFlags::Error | LogTypeFlags::Assert | LogTypeFlags::Log | LogTypeFlags::Exception;
    LogTypeFlags startSendLogTypes = LogTypeFlags::Error | LogTypeFlags::Assert | LogTypeFlags::Exception;

    WL_FIELDS(LogServiceClientComponent)

public:
    /// Creates the client for `serviceAddress` with `settings` and this holder's capture choices, replacing (and
    /// disposing) one it held. Throws std::invalid_argument for unusable configuration.
    void CreateClient(const std::string& serviceAddress, LogServiceSettings settings);
    bool HasClient() const { return _client != nullptr && !_client->IsDisposed(); }
    /// The held client, or nullptr; valid within the calling function only.
    const LogServiceAttachment* Client() const { return _client.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnApplicationQuit();

    std::unique_ptr<LogServiceAttachment> _client;
    engine::Signal<>::Id quitting_ = 0;
};

}  // namespace Diagnostics
