#include "diagnostics/log_client/LogWireEntities.h"
#include <nlohmann/json.hpp>

namespace Diagnostics {

nlohmann::ordered_json ToJson(const LogEventEntity& entity) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["Index"] = entity.Index;
    json["Time"] = entity.Time;
    json["Type"] = entity.Type;
    json["Message"] = entity.Message;
    json["StackTrace"] = entity.HasStackTrace ? nlohmann::ordered_json(entity.StackTrace) : nullptr;
    return json;
}

nlohmann::ordered_json ToJson(const LogDeviceInfoEntity& entity) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["Model"] = entity.Model;
    json["Name"] = entity.Name;
    json["OperatingSystem"] = entity.OperatingSystem;
    json["OperatingSystemFamily"] = entity.OperatingSystemFamily;
    json["ProcessorType"] = entity.ProcessorType;
    return json;
}

std::string DumpCompact(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Diagnostics
