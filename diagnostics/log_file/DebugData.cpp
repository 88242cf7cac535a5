#include "diagnostics/log_file/DebugData.h"

#include <chrono>
#include <cstdio>

#include "engine/platform/Clock.h"

namespace Diagnostics {

std::string FormatGeneralDateTime(std::chrono::system_clock::time_point local) {
    using namespace std::chrono;
    const auto seconds = floor<std::chrono::seconds>(local);
    const auto day = floor<days>(seconds);
    const year_month_day date{day};
    const hh_mm_ss time{seconds - day};
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

std::string DebugData::ToString() const {
    return "[" + FormatGeneralDateTime(engine::Clock::LocalNow()) +
           ":]\n[Message (Type=" + Diagnostics::ToString(Type) + "):]\n" + LogMsg + "\n";
}

}  // namespace Diagnostics
