#pragma once
// The two operations of an analytics service that the game uses, and the service in use. Until one is installed
// (the executable installs the local service of LocalAnalyticsService.h on its data folder) events go nowhere.
// Reset with the static state.
// Sending is fire and forget: the outcome is never observed. Main thread only.
#include <memory>
#include <string>

namespace Services::Analytics {

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void LogEvent(const std::string& name) = 0;
    /// An event with exactly one parameter.
    virtual void LogEvent(const std::string& name, const std::string& paramName, const std::string& value) = 0;
};

class AnalyticsService {
public:
    /// The service in use (never null).
    static std::shared_ptr<IAnalyticsService> Current();
    /// nullptr restores the silent default.
    static void Set(std::shared_ptr<IAnalyticsService> service);
};

}  // namespace Services::Analytics
