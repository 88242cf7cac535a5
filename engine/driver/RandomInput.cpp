#include "engine/driver/RandomInput.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

/// Whole milliseconds keep a long script small and its times exact in the text.
double Millis(double seconds) { return std::round(seconds * 1000.0) / 1000.0; }

// A lane's next gesture starts at least this long after its last event, so a tap's lift (one frame after its press)
// and the next press never meet in one frame at any frame time up to 50 ms.
constexpr double kMinGap = 0.1;
// Nothing is due in the script's last moments: a run of exactly `seconds` still sees every lift.
constexpr double kEndMargin = 0.1;

class Lanes {
public:
    Lanes(const RandomInputSettings& settings, std::uint64_t seed) : s_(settings), random_(seed) {}

    nlohmann::json Build() {
        Lane(s_.stickRate, [this](double t, double end) { return Stick(t, end); });
        Lane(s_.throttleRate, [this](double t, double end) { return Throttle(t, end); });
        Lane(s_.tapRate, [this](double t, double end) { return Tap(t, end); });
        Lane(s_.keyRate, [this](double t, double) { return Key(t); });
        if (!s_.clickPaths.empty()) Lane(s_.clickRate, [this](double t, double) { return Click(t); });
        std::stable_sort(events_.begin(), events_.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
            return a["time"].get<double>() < b["time"].get<double>();
        });
        return nlohmann::json{{"events", std::move(events_)}};
    }

private:
    /// Gestures one after another, each starting an exponential gap after the previous one's last event; `gesture`
    /// gets its start and the latest time it may use, and returns the time of its last event.
    template <typename Gesture>
    void Lane(double rate, Gesture gesture) {
        if (!(rate > 0.0)) return;
        std::exponential_distribution<double> gap(rate);
        const double end = s_.seconds - kEndMargin;
        for (double t = gap(random_); t + kMinGap < end; t += kMinGap + gap(random_)) t = gesture(t, end);
    }

    double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(random_); }
    bool Chance(double p) { return std::bernoulli_distribution(std::clamp(p, 0.0, 1.0))(random_); }
    int X(double share) const { return std::clamp(static_cast<int>(share * s_.screenWidth), 0, s_.screenWidth - 1); }
    int Y(double share) const { return std::clamp(static_cast<int>(share * s_.screenHeight), 0, s_.screenHeight - 1); }

    void Touch(const char* type, double t, int finger, int x, int y) {
        events_.push_back({{"time", Millis(t)}, {"type", type}, {"finger", finger}, {"x", x}, {"y", y}});
    }
    void Lift(double t, int finger, bool cancel) {
        events_.push_back({{"time", Millis(t)}, {"type", cancel ? "touch_cancel" : "touch_up"}, {"finger", finger}});
    }

    /// A finger put down in a box (shares of the screen), moved about near where it went down, then lifted.
    double Drag(double t, double end, int finger, std::array<double, 4> box, double hold, double step, double reach,
                bool cancel) {
        const double x0 = Uniform(box[0], box[1]), y0 = Uniform(box[2], box[3]);
        Touch("touch_down", t, finger, X(x0), Y(y0));
        const double until = std::min(t + hold, end);
        double at = t;
        while (true) {
            const double next = at + Uniform(step * 0.3, step);
            if (next >= until) break;
            at = next;
            Touch("touch_move", at, finger, X(x0 + Uniform(-reach, reach)), Y(y0 + Uniform(-reach, reach) * 1.6));
        }
        const double lift = std::max(until, at + 0.02);
        Lift(lift, finger, cancel);
        return lift;
    }

    double Stick(double t, double end) {
        return Drag(t, end, 0, {0.05, 0.45, 0.15, 0.85}, Uniform(0.3, 8.0), 0.5, 0.08, false);
    }
    double Throttle(double t, double end) {
        return Drag(t, end, 1, {0.75, 0.98, 0.08, 0.45}, Uniform(0.2, 2.0), 0.3, 0.06, Chance(0.1));
    }
    double Tap(double t, double end) {
        if (Chance(0.8)) {
            events_.push_back({{"time", Millis(t)}, {"type", "tap"}, {"finger", 2}, {"x", X(Uniform(0, 1))},
                               {"y", Y(Uniform(0, 1))}});
            return t;
        }
        return Drag(t, end, 2, {0.0, 1.0, 0.0, 1.0}, Uniform(0.1, 0.6), 0.15, 0.2, false);
    }
    double Key(double t) {
        static const std::array<const char*, 5> kOthers = {"Return", "Space", "UpArrow", "A", "F1"};
        if (Chance(s_.backShare)) {
            events_.push_back({{"time", Millis(t)}, {"type", "back"}});
        } else {
            const auto index = std::uniform_int_distribution<std::size_t>(0, kOthers.size() - 1)(random_);
            events_.push_back({{"time", Millis(t)}, {"type", "key"}, {"key", kOthers[index]}});
        }
        return t;
    }

    double Click(double t) {
        const auto index = std::uniform_int_distribution<std::size_t>(0, s_.clickPaths.size() - 1)(random_);
        events_.push_back({{"time", Millis(t)}, {"type", "click"}, {"path", s_.clickPaths[index]}});
        return t;
    }

    const RandomInputSettings& s_;
    std::mt19937_64 random_;
    std::vector<nlohmann::json> events_;
};

}  // namespace

nlohmann::json RandomInputScript(const RandomInputSettings& settings, std::uint64_t seed) {
    return Lanes(settings, seed).Build();
}

}  // namespace engine
