/*
 * Ties a remote log client's life to a scene object that persists across scene loads. Awake
 * subscribes to the quit signal, and CreateClient attaches a client or swaps the held one.
 * Quitting only disposes the client, while destruction also unsubscribes and releases it.
 */
#include "diagnostics/log_file/LogServiceClientComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/scene/FieldCodec.h"

namespace Diagnostics {

void LogServiceClientComponent::Awake() {
    engine::Runtime::Current().DontDestroyOnLoad(gameObject());
    quitting_ = engine::Application::Quitting().Connect([self = engine::Ref<LogServiceClientComponent>(this)] {
        if (auto* holder = self.Get()) holder->OnApplicationQuit();
    });
}

void LogServiceClientComponent::OnDestroy() {
    if (quitting_ != 0) engine::Application::Quitting().Disconnect(quitting_);
    quitting_ = 0;
    if (_client) _client->Dispose();
    _client.reset();
}

void LogServiceClientComponent::OnApplicationQuit() {
    if (_client) _client->Dispose();
}

void LogServiceClientComponent::CreateClient(const std::string& serviceAddress, LogServiceSettings settings) {
    settings.CaptureStackTrace = captureStackTrace;
    settings.CaptureLogTypes = captureLogTypes;
    settings.StartSendLogTypes = startSendLogTypes;
    // Attach before touching the held client: if the address or settings are refused, the
    // exception leaves the old one working. Both exist briefly during a successful swap.
    auto client = AttachLogService(serviceAddress, std::move(settings));
    if (_client) _client->Dispose();
    _client = std::move(client);
}

}  // namespace Diagnostics

WL_DEFINE_FIELDS(Diagnostics::LogServiceClientComponent, engine::Behaviour, captureStackTrace, captureLogTypes, startSendLogTypes)
