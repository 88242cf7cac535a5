#include "diagnostics/log_file/LogServiceAttach.h"

#include <sys/utsname.h>

#include <climits>
#include <fstream>
#include <stdexcept>
#include <nlohmann/json.hpp>

#include "diagnostics/log_file/UserSettingsProvider.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"

namespace Diagnostics {
namespace {

template <typename T>
void Read(const nlohmann::json& json, const char* member, T& target) {
    const auto& value = json.at(member);
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean())
            throw std::invalid_argument(std::string("log service settings: \"") + member + "\" is not a bool");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string())
            throw std::invalid_argument(std::string("log service settings: \"") + member + "\" is not a text");
    } else {
        if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > INT_MAX)
            throw std::invalid_argument(std::string("log service settings: \"") + member +
                                        "\" is not an integer from 0 to " + std::to_string(INT_MAX));
    }
    target = value.get<T>();
}

void ReadFlags(const nlohmann::json& json, const char* member, LogTypeFlags& target) {
    int value = 0;
    Read(json, member, value);
    if (value < 0 || value > static_cast<int>(LogTypeFlags::All))
        throw std::invalid_argument(std::string("log service settings: \"") + member +
                                    "\" is not a set of log types (0 to 31)");
    target = static_cast<LogTypeFlags>(value);
}

std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

}  // namespace

LogServiceSettings LogServiceSettingsFromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("log service settings: not a JSON object");
    LogServiceSettings s;
    for (const auto& [key, value] : json.items()) {
        const char* k = key.c_str();
        if (key == "DbId")
            Read(json, k, s.DbId);
        else if (key == "DeviceId")
            Read(json, k, s.DeviceId);
        else if (key == "Device") {
            if (!value.is_object()) throw std::invalid_argument("log service settings: \"Device\" is not an object");
            for (const auto& [field, text] : value.items()) {
                const char* f = field.c_str();
                if (field == "Model")
                    Read(value, f, s.DeviceOptions.Model);
                else if (field == "Name")
                    Read(value, f, s.DeviceOptions.Name);
                else if (field == "OperatingSystem")
                    Read(value, f, s.DeviceOptions.OperatingSystem);
                else if (field == "OperatingSystemFamily")
                    Read(value, f, s.DeviceOptions.OperatingSystemFamily);
                else if (field == "ProcessorType")
                    Read(value, f, s.DeviceOptions.ProcessorType);
                else
                    throw std::invalid_argument("log service settings: unknown member \"Device." + field + "\"");
            }
        } else if (key == "CaptureStackTrace")
            Read(json, k, s.CaptureStackTrace);
        else if (key == "CaptureLogTypes")
            ReadFlags(json, k, s.CaptureLogTypes);
        else if (key == "StartSendLogTypes")
            ReadFlags(json, k, s.StartSendLogTypes);
        else if (key == "MaxRequestAttempts")
            Read(json, k, s.MaxRequestAttempts);
        else if (key == "RequestRetryDelayMs")
            Read(json, k, s.RequestRetryDelayMs);
        else if (key == "DebugMode")
            Read(json, k, s.DebugMode);
        else if (key == "ConnectTimeoutMs")
            Read(json, k, s.Http.ConnectTimeoutMs);
        else if (key == "ReadTimeoutMs")
            Read(json, k, s.Http.ReadTimeoutMs);
        else if (key == "WriteTimeoutMs")
            Read(json, k, s.Http.WriteTimeoutMs);
        else if (key == "SettingsSnapshotWaitMs")
            Read(json, k, s.SettingsSnapshotWaitMs);
        else
            throw std::invalid_argument("log service settings: unknown member \"" + key + "\"");
    }
    return s;
}

LogServiceClientDeviceOptions DescribeThisDevice() {
    LogServiceClientDeviceOptions device;
    utsname name{};
    if (::uname(&name) == 0) {
        device.Name = name.nodename;
        device.OperatingSystem = std::string(name.sysname) + " " + name.release;
        device.OperatingSystemFamily = name.sysname;
        device.ProcessorType = name.machine;
    }
    device.Model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    for (auto* text :
         {&device.Model, &device.Name, &device.OperatingSystem, &device.OperatingSystemFamily, &device.ProcessorType})
        if (text->empty()) *text = "Unknown";
    return device;
}

LogServiceAttachment::LogServiceAttachment(std::shared_ptr<LogServiceClientCore> client,
                                           std::shared_ptr<MainThreadRecordSource> settingsSource)
    : client_(std::move(client)), settingsSource_(std::move(settingsSource)) {
    if (engine::Runtime::HasCurrent()) {
        engine::Runtime::Current().AddFrameEndHook(
            engine::FrameEndPhase::LogService, [source = settingsSource_] { source->Serve(); }, settingsSource_.get());
        hooked_ = true;
    }
    // The client and the source are shared, so a quit notification after this attachment is gone is harmless.
    quitting_ = engine::Application::Quitting().Connect([client = client_, source = settingsSource_] {
        source->Close();
        client->Dispose();
    });
}

LogServiceAttachment::~LogServiceAttachment() { Dispose(); }

void LogServiceAttachment::Dispose() {
    settingsSource_->Close();  // a report waiting for the settings gives up at once
    client_->Dispose();
    if (hooked_ && engine::Runtime::HasCurrent()) engine::Runtime::Current().RemoveHooks(settingsSource_.get());
    hooked_ = false;
    if (quitting_ != 0) engine::Application::Quitting().Disconnect(quitting_);
    quitting_ = 0;
}

std::unique_ptr<LogServiceAttachment> AttachLogService(const std::string& serviceAddress, LogServiceSettings settings) {
    const auto here = DescribeThisDevice();
    auto fill = [](std::string& text, const std::string& fallback) {
        if (text.empty()) text = fallback;
    };
    fill(settings.DeviceOptions.Model, here.Model);
    fill(settings.DeviceOptions.Name, here.Name);
    fill(settings.DeviceOptions.OperatingSystem, here.OperatingSystem);
    fill(settings.DeviceOptions.OperatingSystemFamily, here.OperatingSystemFamily);
    fill(settings.DeviceOptions.ProcessorType, here.ProcessorType);
    fill(settings.DeviceId, settings.DeviceOptions.Name);

    auto source = std::make_shared<MainThreadRecordSource>(
        std::chrono::milliseconds(std::max(0, settings.SettingsSnapshotWaitMs)));
    LogServiceClientOptions options;
    options.ServiceAddress = serviceAddress;
    options.DbId = settings.DbId;
    options.DeviceId = settings.DeviceId;
    options.DeviceOptions = settings.DeviceOptions;
    options.CaptureStackTrace = settings.CaptureStackTrace;
    options.CaptureLogTypes = settings.CaptureLogTypes;
    options.StartSendLogTypes = settings.StartSendLogTypes;
    options.MaxRequestAttempts = settings.MaxRequestAttempts;
    options.RequestRetryDelayMs = settings.RequestRetryDelayMs;
    options.DebugMode = settings.DebugMode;
    options.WebRequester = std::make_shared<HttpLogServiceWebRequester>(settings.Http);
    options.UserSettingsProvider = std::make_shared<UserSettingsProvider>([source] { return source->Read(); });
    auto client = std::make_shared<LogServiceClientCore>(std::move(options));
    return std::make_unique<LogServiceAttachment>(std::move(client), std::move(source));
}

}  // namespace Diagnostics
