#pragma once
// `wingline --trace FILE`: one CSV row per physics step with the player airplane's state as that step left it, so a
// flight can be plotted and compared run to run (the same seed and input give the same file).
#include <cstdio>
#include <memory>
#include <string>

namespace engine {
class Runtime;
}

namespace app {

class FlightTrace {
public:
    static constexpr const char* kHeader =
        "time,x,y,vx,vy,angle,angular_velocity,throttle,thrust,speed_shown,height_shown,alive";

    /// Opens (truncates) `file` and writes the header; throws std::runtime_error naming the file when it cannot.
    explicit FlightTrace(const std::string& file);
    ~FlightTrace();
    FlightTrace(const FlightTrace&) = delete;
    FlightTrace& operator=(const FlightTrace&) = delete;

    /// Records after every physics step of `runtime` until this trace ends.
    void Attach(engine::Runtime& runtime);
    /// Writes the row of the current player airplane; nothing while the scene has none.
    void WriteStep(double time);

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
    engine::Runtime* runtime_ = nullptr;
};

}  // namespace app
