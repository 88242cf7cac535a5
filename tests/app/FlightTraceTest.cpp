/*
 * Checks a trace's lifetime against a stepped engine runtime: construction opens the file, Attach
 * ties it to the runtime, and destruction must finish the file and detach.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/FlightTrace.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace {

class FlightTraceTest : public testing_support::EngineFixture {
public:
    app_test::ScratchDir dir;
};

TEST_F(FlightTraceTest, WritesTheHeaderAndNoRowsWhileTheSceneHasNoPlayerAirplane) {
    {
        // The inner scope destroys the trace before the file is read back.
        app::FlightTrace trace((dir / "trace.csv").string());
        trace.Attach(*runtime);
        Step(10);
    }
    EXPECT_EQ(app_test::ReadText(dir / "trace.csv"), std::string(app::FlightTrace::kHeader) + "\n");
}

TEST_F(FlightTraceTest, AFileThatCannotBeOpenedIsAnErrorNamingIt) {
    const std::string file = (dir / "no-such-folder" / "trace.csv").string();
    try {
        app::FlightTrace trace(file);
        // Without this line a constructor that did not throw would let the test pass.
        ADD_FAILURE() << "opened " << file;
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open the trace file " + file + " for writing");
    }
}

TEST_F(FlightTraceTest, ATraceThatEndsFirstLeavesTheRuntimeRunning) {
    {
        app::FlightTrace trace((dir / "trace.csv").string());
        trace.Attach(*runtime);
        Step(2);
    }
    // The runtime outlives the trace here, so a leftover hook would reach a destroyed object.
    EXPECT_NO_THROW(Step(5)) << "no hook of the ended trace is left behind";
}

}  // namespace
