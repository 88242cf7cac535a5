// Template loading: the parse of a template of 200 objects with 600 components (JSON text to a cached, checked
// tree), and one Instantiate of it from the cache (target: at most 5 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "engine/RegisterComponents.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"

namespace bench_scene {

class Part : public engine::Behaviour {
public:
    float hitPoints = 100.0f;
    glm::vec2 offset{0.0f};
    std::string label;
    std::vector<float> stages;
    WL_FIELDS(Part)
};
// The names listed here are the keys that MakeTemplate writes for this type, so a renamed member
// has to be changed in both places.
WL_DEFINE_FIELDS(Part, engine::Behaviour, hitPoints, offset, label, stages)

class Link : public engine::Behaviour {
public:
    // In the template a reference is an object with a "ref" path relative to the holder; the one
    // to a component also names its type under "component".
    engine::Ref<engine::GameObject> target;
    engine::Ref<Part> part;
    WL_FIELDS(Link)
};
WL_DEFINE_FIELDS(Link, engine::Behaviour, target, part)

class Response : public engine::Component {
public:
    engine::AnimationCurve curve;
    int level = 0;
    WL_FIELDS(Response)
};
WL_DEFINE_FIELDS(Response, engine::Component, curve, level)

void RegisterComponents() { engine::RegisterComponentTypes<Part, Link, Response>(); }

}  // namespace bench_scene

namespace {

using engine::Json;

/// 1 root + 19 groups of 10 + 9 more = 200 objects, 3 components each.
Json MakeTemplate() {
    // Shared by reference with the lambda, it both numbers the objects and stops the loops at 200.
    // Object 1 gets position (0.5, -0.25), hitPoints 51 and level 1; object 200 gets (100, -50),
    // 250 and 0.
    int made = 0;
    auto object = [&](const std::string& name, const std::string& linkTo) {
        ++made;
        Json o = {{"name", name}, {"transform", {{"position", {made * 0.5, -made * 0.25}}}}};
        // The JSON library turns a brace list into an object only if every element is a pair that
        // starts with a string, so {0.5, 1.5} and the curve's keys of four numbers stay arrays.
        o["components"] = Json::array(
            {{{"type", "bench_scene::Part"}, {"hitPoints", 50 + made}, {"offset", {0.5, 1.5}}, {"label", name},
              {"stages", {0.75, 0.5, 0.25}}},
             {{"type", "bench_scene::Link"},
              {"target", {{"ref", linkTo}}},
              {"part", {{"ref", linkTo}, {"component", "bench_scene::Part"}}}},
             {{"type", "bench_scene::Response"}, {"curve", {{0, 0, 0, 1}, {1, 1, 1, 0}}}, {"level", made % 5}}});
        return o;
    };
    Json root = object("Airplane", ".");
    root["children"] = Json::array();
    // The root and 19 full groups make 191 objects; the twentieth group is number 192 and takes
    // eight children before the inner loop stops at 200.
    for (int g = 0; g < 20 && made < 200; ++g) {
        Json group = object("Group" + std::to_string(g), "..");
        group["children"] = Json::array();
        // The first child links to its group and the others to their sibling Part0. Each target
        // carries a Part, which the component reference needs.
        for (int c = 0; c < 9 && made < 200; ++c)
            group["children"].push_back(object("Part" + std::to_string(c), c == 0 ? ".." : "../Part0"));
        root["children"].push_back(std::move(group));
    }
    return root;
}

class Assets {
public:
    Assets() {
        // The process id keeps two runs at the same time out of each other's folder.
        root_ = std::filesystem::temp_directory_path() / ("wingline-bench-scene-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "resources");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the asset root points to it.
        std::ofstream(root_ / "resources" / "Big.json") << MakeTemplate().dump();
        engine::AssetFolder::SetRoot(root_.string());
    }
    ~Assets() {
        engine::AssetFolder::ResetRoot();
        std::filesystem::remove_all(root_);
    }

private:
    std::filesystem::path root_;
};

// The locals are destroyed in reverse order: the template handle, then the runtime, then the asset
// folder they were loaded from.
void InstantiateCached(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    Assets assets;
    engine::Runtime runtime;
    auto source = engine::Resources::Load("Big");
    if (!source || source->objectCount() != 200) {
        state.SkipWithError("the template did not load");
        return;
    }
    for (auto _ : state) {
        engine::GameObject* copy = engine::Instantiate(*source);
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        // Removing the copy while the clock is stopped keeps the scene from growing, so later
        // passes meet the same load as the first.
        runtime.DestroyImmediate(copy);
        runtime.Frame(0.02f);  // as between two of the game's frames: the registry is compacted
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(source->objectCount());
}
BENCHMARK(InstantiateCached)->Unit(benchmark::kMillisecond);

void ParseTemplate(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    Assets assets;
    engine::Runtime runtime;
    for (auto _ : state) {
        // Matters for the first pass, as an earlier benchmark may have left "Big" in the cache and
        // Load would then parse nothing.
        engine::Resources::ClearCache();
        auto source = engine::Resources::Load("Big");
        benchmark::DoNotOptimize(source);
        if (!source) {
            state.SkipWithError("the template did not load");
            return;
        }
        state.PauseTiming();
        // The local handle is let go before the cache is cleared, so that neither still holds the
        // tree when the frame below runs.
        source.reset();
        engine::Resources::ClearCache();
        runtime.Frame(0.02f);  // frees the dormant trees
        state.ResumeTiming();
    }
}
BENCHMARK(ParseTemplate)->Unit(benchmark::kMillisecond);

}  // namespace

// Written out in place of BENCHMARK_MAIN because the component types must be registered before a
// benchmark loads the template that names them.
int main(int argc, char** argv) {
    engine::RegisterComponents();
    bench_scene::RegisterComponents();
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows, so whatever is left is a mistyped option and ends the
    // run with exit code 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
