#pragma once
// An analytics event with one text parameter. Each event of the catalogue (FirebaseEvents.h) derives from it with
// the type of the argument its value is built from, names itself and its parameter, and is sent by its static
// `LogEvent`.
//
// Sending: the event goes to the analytics service only while the player is signed in to the online game service
// (`CanLogEvent`); the log line "[Firebase]: Event '<text form>' was registered!" is written either way. An event
// not sent is never sent later.
#include <string>
#include <utility>

namespace Services::Analytics {

namespace detail {
bool CanLogEvent();
void Send(const std::string& eventName, const std::string& paramName, const std::string& value,
          const std::string& textForm);
}  // namespace detail

template <typename T>
class BaseFirebaseEvent {
public:
    virtual ~BaseFirebaseEvent() = default;

    virtual std::string EventName() const = 0;
    virtual std::string ParamName() const = 0;
    const std::string& Value() const { return value_; }

    /// True while the online game service exists and the player is signed in.
    static bool CanLogEvent() { return detail::CanLogEvent(); }

    /// "[Event: '<name>']: [<param>: '<value>']"
    std::string ToString() const { return "[Event: '" + EventName() + "']: [" + ParamName() + ": '" + value_ + "']"; }

    /// Sends the event when `CanLogEvent`, then writes its log line.
    void Send() const { detail::Send(EventName(), ParamName(), value_, ToString()); }

protected:
    explicit BaseFirebaseEvent(std::string value) : value_(std::move(value)) {}

private:
    std::string value_;
};

}  // namespace Services::Analytics
